#pragma once

#include <QString>

#include <optional>

/// The outcome of an operation that can fail: success, or a failure with its cause in words for the user.
class [[nodiscard]] Result
{
public:
    static Result success() { return {}; }
    static Result failure(const QString& cause)
    {
        Result result;
        result.cause_ = cause;
        return result;
    }

    explicit operator bool() const { return !cause_; }

    /// Empty after a success. It does not name the file: the caller knows which one it asked for.
    QString cause() const { return cause_.value_or(QString()); }

private:
    Result() = default;

    std::optional<QString> cause_;
};
