#pragma once
// An open-addressing hash table keyed by packed letter codes (see key_code()).
// Code 0 is never a key (every code has a non-zero leading symbol), so it marks
// an empty slot. Linear probing at a load of at most one half keeps a lookup to
// one or two slots, all in one array: the computer's move rating performs tens
// of thousands of these per frame.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The value type of a table that only records membership.
struct NoValue {};

template <class Value>
class CodeTable {
 public:
  // The slot holding `code`, or nullptr. A code never inserted (kNoCode
  // included) is simply not found.
  const Value* find(std::uint32_t code) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = home(code);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.code == code) return &s.value;
      if (s.code == kEmpty) return nullptr;
    }
  }

  // Adds `code` (not 0) if absent. Returns the value slot and whether it is
  // new; an existing key keeps its value.
  std::pair<Value*, bool> insert(std::uint32_t code) {
    if ((size_ + 1) * 2 > slots_.size()) grow((size_ + 1) * 2);
    std::size_t i = home(code);
    while (slots_[i].code != kEmpty) {
      if (slots_[i].code == code) return {&slots_[i].value, false};
      i = (i + 1) & mask_;
    }
    slots_[i].code = code;
    ++size_;
    return {&slots_[i].value, true};
  }

  // Makes room for `count` keys in all, so that loading does not rehash.
  void reserve(std::size_t count) {
    if (count * 2 > slots_.size()) grow(count * 2);
  }

  std::size_t size() const { return size_; }

 private:
  static constexpr std::uint32_t kEmpty = 0;
  struct Slot {
    std::uint32_t code = kEmpty;
    [[no_unique_address]] Value value{};
  };

  // Fibonacci hashing: the top bits of the product spread neighbouring codes
  // (words differing in their last letter) across the table.
  std::size_t home(std::uint32_t code) const {
    return static_cast<std::size_t>((code * 0x9E3779B1u) >> shift_) & mask_;
  }

  void grow(std::size_t min_slots) {
    std::size_t capacity = 16;
    int bits = 4;
    while (capacity < min_slots) {
      capacity <<= 1;
      ++bits;
    }
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    shift_ = 32 - bits;
    for (const Slot& s : old) {
      if (s.code == kEmpty) continue;
      std::size_t i = home(s.code);
      while (slots_[i].code != kEmpty) i = (i + 1) & mask_;
      slots_[i] = s;
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  int shift_ = 32;
  std::size_t size_ = 0;
};
