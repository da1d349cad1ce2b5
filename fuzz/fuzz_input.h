#pragma once
// Reads a fuzzer's bytes as the values a harness needs; past the end every
// read gives zeros, so that any input is a valid one.
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  int below(int n) { return byte() % n; }
  // A text of up to `max` bytes, its length taken from the input first.
  std::string text(std::size_t max) {
    std::size_t n = static_cast<std::size_t>(byte()) << 8;
    n = (n | byte()) % (max + 1);
    if (n > size_ - pos_ && pos_ <= size_) n = size_ - pos_;
    std::string out(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return out;
  }
  std::string rest() {
    std::string out(reinterpret_cast<const char*>(data_ + pos_), pos_ < size_ ? size_ - pos_ : 0);
    pos_ = size_;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
