// A virtual call through a second base class reaches the object by a thunk that adjusts
// `this`. An argument of a small struct by value is passed by address; the thunk must not
// hand on the address of a copy in a stack frame it has already given back.
#include <cstdio>

struct Point {
  float x, y;
};

struct Named {
  virtual ~Named() = default;
  virtual const char* Name() const { return "named"; }
  int tag = 1;
};

struct Finder {
  virtual ~Finder() = default;
  virtual int Find(Point p) = 0;
};

// Uses stack of its own, where the thunk's copy of the point was.
__attribute__((noinline)) int Clobber() {
  volatile char scratch[256];
  for (char& c : const_cast<char(&)[256]>(scratch)) c = 0x55;
  return scratch[7] == 0x55 ? 0 : 100;
}

__attribute__((noinline)) int Check(const Point& p) { return p.x == 3 && p.y == 4 ? 1 : 0; }

struct Board : Named, Finder {
  __attribute__((noinline)) int Find(Point p) override {
    const int clobbered = Clobber();
    return clobbered + Check(p);
  }
};

__attribute__((noinline)) int Ask(Finder& f, Point p) { return f.Find(p); }

int main() {
  Board board;
  const int found = Ask(board, Point{3, 4});
  std::printf("%s\n", found ? "the point arrived whole" : "the point arrived changed");
  return found ? 0 : 1;
}
