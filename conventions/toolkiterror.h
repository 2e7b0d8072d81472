// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// An error a control raises when it is used wrongly (a value out of range, a
// document asked for before there is one), with the number the report gives it. Handlers do not catch it: it travels to
// the top-level error path, which reports it and ends the program.
class ToolkitError : public std::runtime_error
{
public:
    ToolkitError(int number, const std::string &description) : std::runtime_error(description), m_number(number) { }

    int number() const { return m_number; }

    // The numbers of the failures the top-level error path can report.
    static constexpr int OutOfMemory = 7;
    static constexpr int InternalError = 51;
    static constexpr int ObjectNotSet = 91;
    static constexpr int InvalidPropertyValue = 380;

private:
    int m_number;
};
