// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>

namespace tv {

// A tagged value: nothing, a 16-bit whole number or a text. Each record of a saved game holds
// one, and the table's members hold values of the same kinds.
class StoredValue
{
public:
    enum class Kind { Nothing, Whole, Text };

    StoredValue() = default;
    static StoredValue whole(qint16 number) { return StoredValue(number); }
    static StoredValue text(QString text) { return StoredValue(std::move(text)); }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNothing() const { return kind() == Kind::Nothing; }
    qint16 wholeNumber() const;
    QString textValue() const;

    // Nothing reads as the empty text, a whole number as its decimal text.
    QString toText() const;
    // Nothing reads as 0, a text by the amount rule.
    double toNumber() const;

    friend bool operator==(const StoredValue &, const StoredValue &) = default;

private:
    explicit StoredValue(qint16 number) : m_value(number) {}
    explicit StoredValue(QString text) : m_value(std::move(text)) {}

    std::variant<std::monostate, qint16, QString> m_value;
};

} // namespace tv
