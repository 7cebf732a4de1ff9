// Placeholder console (being replaced).
#include "platform/console.h"
#include "platform/console_capture.h"
#include "platform/keyboard.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
void console_start() {}
void textmode(int) {}
void textbackground(int) {}
void textcolor(int) {}
void clrscr() {}
void print(const char* f, ...) { va_list a; va_start(a, f); std::vfprintf(stdout, f, a); va_end(a); }
bool readreal(float& v) { return std::scanf("%f", &v) == 1; }
int getch() { int c = std::getchar(); if (c == EOF) exitprogram(0); return c; }
int kbhit() { return 0; }
void exitprogram(int s) { std::fflush(stdout); std::exit(s); }
namespace console { void capture(std::string*) {} }
namespace keyboard {
void push(int) {} void close_input() {} bool input_closed() { return true; }
std::size_t waiting() { return 0; } int take() { return 0; }
void set_waiter(const Waiter*) {} bool wait_key() { return false; } void reset() {}
}
