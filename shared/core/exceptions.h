// SPDX-License-Identifier: GPL-3.0-or-later
// The failure classes of both programs: every failure is an exception derived from Exception.
#pragma once

#include <stdexcept>
#include <string>

namespace pop {

// Base of every failure the programs report; its what() is the message shown to the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a valid number (a cell text with a non-digit in a digit position).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Arithmetic errors of the model engines. Underflow and inexact results are never errors.
class EMathError : public Exception {
public:
    using Exception::Exception;
    // The class name ("EOverflow"...): the kind of failure that poprun reports.
    virtual const char* ClassName() const noexcept = 0;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
    const char* ClassName() const noexcept override { return "EOverflow"; }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    const char* ClassName() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

} // namespace pop
