// The desktop player. Replaced as the engine host lands.
int main() { return 0; }
