// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/storedvalue.h"

#include "core/amount.h"

namespace tv {

// Reads a tagged value: the typed getters yield 0 or an empty text when another kind is held, and
// the conversions switch on the kind and go through those getters.
qint16 StoredValue::wholeNumber() const
{
    // get_if gives null for another kind, where std::get would throw.
    const auto *number = std::get_if<qint16>(&m_value);
    return number ? *number : 0;
}

QString StoredValue::textValue() const
{
    const auto *text = std::get_if<QString>(&m_value);
    return text ? *text : QString();
}

QString StoredValue::toText() const
{
    switch (kind()) {
    case Kind::Nothing:
        return {};
    case Kind::Whole:
        return QString::number(wholeNumber());
    case Kind::Text:
        return textValue();
    }
    return {};
}

double StoredValue::toNumber() const
{
    switch (kind()) {
    case Kind::Nothing:
        return 0;
    case Kind::Whole:
        return wholeNumber();
    case Kind::Text:
        return readAmount(textValue());
    }
    return 0;
}

} // namespace tv
