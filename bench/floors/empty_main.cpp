// The least the program could start in: an empty main, built as the program
// is and loading the libraries it loads at start, less SDL, which it loads
// only for a window (bench/measure.sh times the program's start to its
// title page beside this one's start to its end).
int main() { return 0; }
