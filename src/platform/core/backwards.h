#pragma once

namespace playhouse {

/// A container walked from its last element to its first:  for (Batch& batch : Backwards(batches)) ...
/// Plain reverse iterators, where a reversed range view would do, because they read the same to every
/// compiler and checking tool that the project is built with.
template <typename Container>
class Backwards {
public:
    explicit Backwards(Container& container) : container_(container) {}
    auto begin() const { return container_.rbegin(); }
    auto end() const { return container_.rend(); }

private:
    Container& container_;
};

}  // namespace playhouse
