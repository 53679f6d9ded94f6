#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace playhouse {

/// Owns one GL object, such as Handle<glGenBuffers, glDeleteBuffers>.
template <auto generate, auto release>
class Handle {
public:
    Handle() { generate(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~Handle() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

}  // namespace playhouse
