/*
 * Replaces the global operator new so that each call adds to a count kept per thread, which
 * AllocationCount reads; memory comes from malloc and returns through free.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

int64_t& Allocations() {
  thread_local int64_t allocations = 0;
  return allocations;
}

}  // namespace

int64_t orv::AllocationCount() {
  return Allocations();
}

void* operator new(std::size_t size) {
  ++Allocations();
  // malloc may answer a request for 0 bytes with null, which would pass for a failure here, so 0
  // becomes 1.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
