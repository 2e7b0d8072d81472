// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// Models the toolkit's run-time errors.
// An error raised by a control or a component, carrying the toolkit's error number.
// Handlers do not catch it: it travels to the top-level error path.
class ToolkitError : public std::runtime_error
{
public:
    ToolkitError(int number, const std::string &description) : std::runtime_error(description), m_number(number) { }

    int number() const { return m_number; }

    // The numbers the toolkit uses for the failures it can report.
    static constexpr int InvalidProcedureCall = 5;
    static constexpr int OutOfMemory = 7;
    static constexpr int InternalError = 51;
    static constexpr int ObjectNotSet = 91;
    static constexpr int InvalidPropertyValue = 380;

private:
    int m_number;
};
