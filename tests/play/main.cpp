// The play driver for Orvessa.

#include "tests/play/driven_orvessa.h"

int main(int argc, char** argv) {
  return orv::RunDriver(argc, argv, orv::DrivenOrvessa());
}
