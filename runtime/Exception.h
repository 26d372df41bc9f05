#pragma once
// Errors raised by the programs' run-time: the base carries the message text that the
// standard error box shows.
#include <stdexcept>
#include <string>

namespace runtime {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

// Text that is not a number of the wanted kind.
class ConversionError : public Exception {
public:
    using Exception::Exception;
};

// Real arithmetic faults, with the platform's fixed messages.
class FloatError : public Exception {
public:
    using Exception::Exception;
};
class FloatDivideByZero : public FloatError {
public:
    FloatDivideByZero() : FloatError("Floating point division by zero") {}
};
class InvalidFloatOperation : public FloatError {
public:
    InvalidFloatOperation() : FloatError("Invalid floating point operation") {}
};
class FloatOverflow : public FloatError {
public:
    FloatOverflow() : FloatError("Floating point overflow") {}
};

// Integer division or remainder by zero.
class IntDivideByZero : public Exception {
public:
    IntDivideByZero() : Exception("Division by zero") {}
};

} // namespace runtime
