// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a saved game: reading never changes them and hands back only values that write
// back as the same bytes; writing changes only the bytes of the values written.
#include "core/savedgame.h"
#include "core/windows1252.h"
#include "fuzzcheck.h"

#include <QBuffer>
#include <algorithm>
#include <cstdint>

using namespace tv;

namespace {

void checkRead(const QByteArray &input)
{
    QByteArray bytes = input;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SavedGame game{StoredValue::text(QStringLiteral("untouched")), StoredValue::whole(-7)};
    const SavedGameResult error = readSavedGame(buffer, &game);
    FUZZ_REQUIRE(bytes == input);
    if (error) {
        FUZZ_REQUIRE(game.name == StoredValue::text(QStringLiteral("untouched")));
        FUZZ_REQUIRE(game.money == StoredValue::whole(-7));
        return;
    }
    // What was read fits its record again and is stored as the very bytes it came from.
    QByteArray name;
    QByteArray money;
    FUZZ_REQUIRE(!encodeValue(game.name, &name));
    FUZZ_REQUIRE(!encodeValue(game.money, &money));
    FUZZ_REQUIRE(input.mid(0, name.size()) == name);
    FUZZ_REQUIRE(input.mid(RecordSize, money.size()) == money);
}

struct Span
{
    qint64 from;
    qint64 count;
    bool holds(qint64 i) const { return i >= from && i < from + count; }
};

// Runs a write on a copy of the input and checks that only the two spans changed, with zeros
// filling any gap past the old end, and that nothing was cut off.
template <typename Write>
QByteArray checkWriteInPlace(const QByteArray &input, Write write, Span first, Span second)
{
    QByteArray bytes = input;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    FUZZ_REQUIRE(!write(buffer));
    buffer.close();
    FUZZ_REQUIRE(bytes.size() == std::max<qint64>(input.size(), second.from + second.count));
    for (qint64 i = 0; i < bytes.size(); ++i) {
        if (first.holds(i) || second.holds(i))
            continue;
        FUZZ_REQUIRE(bytes[i] == (i < input.size() ? input[i] : '\0'));
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkRead(input);

    const QByteArray rewritten = checkWriteInPlace(
        input, [](QIODevice &device) { return rewriteBankroll(device); }, {0, 0}, {RecordSize, 4});
    FUZZ_REQUIRE(rewritten.mid(RecordSize, 4) == QByteArray::fromHex("0200F401"));

    // Saving over the input a name made of its own first bytes.
    const QString name = fromWindows1252(input.left(MaxTextBytes));
    const QByteArray nameBytes = toWindows1252(name);
    const QByteArray saved = checkWriteInPlace(
        input,
        [&](QIODevice &device) {
            return writeSavedGame(device, StoredValue::text(name), QStringLiteral("484.5"));
        },
        {0, 4 + nameBytes.size()}, {RecordSize, 9});
    QBuffer again;
    again.setData(saved);
    again.open(QIODevice::ReadOnly);
    SavedGame game;
    FUZZ_REQUIRE(!readSavedGame(again, &game));
    FUZZ_REQUIRE(game.name == StoredValue::text(name));
    FUZZ_REQUIRE(game.money == StoredValue::text(QStringLiteral("484.5")));
    return 0;
}
