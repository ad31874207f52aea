// Links one layer whole with only the layers below it, so that a call from a
// layer into one above fails the build. It is never run.
int main() { return 0; }
