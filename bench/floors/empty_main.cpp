// The least the program could start in: an empty C++ main, built as the
// program is and linking the C++ runtime alone (libstdc++, libm, libgcc_s,
// libc), which is all the program links: SDL and libpng it loads only when
// a window opens or a screenshot is taken. bench/measure.sh times the
// program's start to its title page beside this one's start to its end.
int main() { return 0; }
