// Entry point of `wedding`: the desktop window, or the headless runner with --headless.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("wedding: hosts not built yet");
    return 0;
}
