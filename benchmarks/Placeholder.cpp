// An empty program that returns zero at once.
int main(){}
