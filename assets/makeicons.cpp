// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the suit picture files from their text descriptions.
//
//   makeicons SOURCE.cpp DESCRIPTION.txt PICTURE.ICO [DESCRIPTION.txt PICTURE.ICO ...]
//
// Each description holds a 32 by 32, a 16 by 16 and a 64 by 64 picture drawn in characters ('.'
// transparent, 'R' red, 'K' black, 'G' grey). Every picture file gets the 32 and the 16 pixel
// images as 16-colour bitmaps with a transparency mask, the classic icon form, as the files have
// always been. SOURCE.cpp receives the same pixels for the copies compiled into the program, in
// the order the pairs are given, so both come from one drawing; the compiled copies carry the 64
// pixel picture as well, drawn for screens of two device pixels to a pixel.
//
// Plain C++ on purpose: it runs during the build, before any of the program exists.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Rgb
{
    std::uint8_t r, g, b;
};

// The standard 16-colour palette, so any reader that maps indices to its own colours still shows
// the intended ones.
constexpr std::array<Rgb, 16> Palette = {{{0, 0, 0},
                                          {128, 0, 0},
                                          {0, 128, 0},
                                          {128, 128, 0},
                                          {0, 0, 128},
                                          {128, 0, 128},
                                          {0, 128, 128},
                                          {192, 192, 192},
                                          {128, 128, 128},
                                          {255, 0, 0},
                                          {0, 255, 0},
                                          {255, 255, 0},
                                          {0, 0, 255},
                                          {255, 0, 255},
                                          {0, 255, 255},
                                          {255, 255, 255}}};

// A transparent pixel keeps index 0 under a set mask bit, as icon readers expect.
constexpr int Transparent = -1;

int paletteIndex(char c)
{
    switch (c) {
    case '.':
        return Transparent;
    case 'K':
        return 0;
    case 'G':
        return 8;
    case 'R':
        return 9;
    default:
        throw std::runtime_error(std::string("unknown colour character '") + c + "'");
    }
}

// One square image: palette indices row by row from the top, Transparent where nothing is drawn.
struct Image
{
    int size = 0;
    std::vector<int> pixels;
};

struct Description
{
    Image large; // 32 by 32
    Image small; // 16 by 16
    Image dense; // 64 by 64, compiled in only
};

Description readDescription(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot be opened");
    std::map<int, Image> images;
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string &why) {
        throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        if (line != "32" && line != "16" && line != "64")
            fail("expected a picture size, 32, 16 or 64, on a line of its own");
        const int size = std::stoi(line);
        if (images.count(size) != 0)
            fail("a second " + line + " by " + line + " picture");
        Image image;
        image.size = size;
        for (int row = 0; row < size; ++row) {
            if (!std::getline(in, line))
                fail("the picture ends after " + std::to_string(row) + " of its rows");
            ++lineNumber;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (static_cast<int>(line.size()) != size)
                fail("a row of " + std::to_string(line.size()) + " characters instead of " +
                     std::to_string(size));
            for (char c : line) {
                try {
                    image.pixels.push_back(paletteIndex(c));
                } catch (const std::runtime_error &error) {
                    fail(error.what());
                }
            }
        }
        images[size] = std::move(image);
    }
    if (images.count(32) == 0 || images.count(16) == 0 || images.count(64) == 0)
        throw std::runtime_error(path + ": needs a 32, a 16 and a 64 pixel picture");
    return {images[32], images[16], images[64]};
}

void putU16(std::vector<std::uint8_t> &out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void putU32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
}

// The bitmap of one icon image: header, palette, 4-bit colour rows and 1-bit mask rows, both
// bottom row first and each row padded to four bytes.
std::vector<std::uint8_t> iconBitmap(const Image &image)
{
    const int size = image.size;
    const int colourRow = (size * 4 + 31) / 32 * 4;
    const int maskRow = (size + 31) / 32 * 4;
    std::vector<std::uint8_t> out;
    putU32(out, 40);       // header size
    putU32(out, size);     // width
    putU32(out, size * 2); // height of colour and mask together
    putU16(out, 1);        // planes
    putU16(out, 4);        // bits per pixel
    putU32(out, 0);        // no compression
    putU32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0); // all 16 colours used
    putU32(out, 0);
    for (const Rgb &colour : Palette) {
        out.push_back(colour.b);
        out.push_back(colour.g);
        out.push_back(colour.r);
        out.push_back(0);
    }
    auto pixel = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y * size + x)]; };
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(colourRow), 0);
        for (int x = 0; x < size; ++x) {
            const int index = pixel(x, y) == Transparent ? 0 : pixel(x, y);
            row[static_cast<std::size_t>(x / 2)] |=
                static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRow), 0);
        for (int x = 0; x < size; ++x) {
            if (pixel(x, y) == Transparent)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> iconFile(const Description &description)
{
    const std::array<const Image *, 2> images = {&description.large, &description.small};
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (const Image *image : images)
        bitmaps.push_back(iconBitmap(*image));
    std::vector<std::uint8_t> out;
    putU16(out, 0); // reserved
    putU16(out, 1); // an icon, not a cursor
    putU16(out, static_cast<unsigned>(images.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.push_back(static_cast<std::uint8_t>(images[i]->size));
        out.push_back(static_cast<std::uint8_t>(images[i]->size));
        out.push_back(16); // colours
        out.push_back(0);
        putU16(out, 1); // planes
        putU16(out, 4); // bits per pixel
        putU32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        putU32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const auto &bitmap : bitmaps)
        out.insert(out.end(), bitmap.begin(), bitmap.end());
    return out;
}

void writeFile(const std::string &path, const std::string &content)
{
    // An unchanged file is left alone, so that bringing back one deleted picture file does not
    // rebuild everything that links the compiled copies.
    {
        std::ifstream old(path, std::ios::binary);
        std::ostringstream existing;
        existing << old.rdbuf();
        if (old && existing.str() == content)
            return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out)
        throw std::runtime_error(path + ": cannot be written");
}

std::string argbLiteral(int index)
{
    if (index == Transparent)
        return "0x00000000u";
    const Rgb &c = Palette[static_cast<std::size_t>(index)];
    char text[16];
    std::snprintf(text, sizeof text, "0xff%02x%02x%02xu", c.r, c.g, c.b);
    return text;
}

void writeArray(std::ostringstream &out, const std::string &name, const Image &image)
{
    out << "const std::uint32_t " << name << "[] = {\n";
    for (int y = 0; y < image.size; ++y) {
        out << "   ";
        for (int x = 0; x < image.size; ++x)
            out << ' ' << argbLiteral(image.pixels[static_cast<std::size_t>(y * image.size + x)])
                << ',';
        out << '\n';
    }
    out << "};\n\n";
}

std::string baseName(const std::string &path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void writeBytes(std::ostringstream &out, const std::string &name,
                const std::vector<std::uint8_t> &bytes)
{
    out << "const unsigned char " << name << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out << (i % 16 == 0 ? "\n   " : "") << ' ' << unsigned(bytes[i]) << ',';
    out << "\n};\n\n";
}

std::string compiledSource(const std::vector<std::string> &fileNames,
                           const std::vector<Description> &descriptions)
{
    std::ostringstream out;
    out << "// Written by makeicons from the suit descriptions in assets/; edit those instead.\n"
        << "#include \"suitartdata.h\"\n\n"
        << "namespace tv::suitart {\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        writeArray(out, "large" + std::to_string(i), descriptions[i].large);
        writeArray(out, "small" + std::to_string(i), descriptions[i].small);
        writeArray(out, "dense" + std::to_string(i), descriptions[i].dense);
        writeBytes(out, "file" + std::to_string(i), iconFile(descriptions[i]));
    }
    out << "} // namespace\n\nconst Picture pictures[] = {\n";
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        out << "    {\"" << baseName(fileNames[i]) << "\", {{32, large" << i << "}, {16, small" << i
            << "}, {64, dense" << i << "}}, file" << i << ", int(sizeof file" << i << ")},\n";
    }
    out << "};\n\nconst int pictureCount = " << descriptions.size()
        << ";\n\n} // namespace tv::suitart\n";
    return out.str();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4 || argc % 2 != 0) {
        std::cerr << "usage: makeicons SOURCE.cpp DESCRIPTION.txt PICTURE.ICO "
                     "[DESCRIPTION.txt PICTURE.ICO ...]\n";
        return 2;
    }
    try {
        std::vector<std::string> fileNames;
        std::vector<Description> descriptions;
        for (int i = 2; i < argc; i += 2) {
            descriptions.push_back(readDescription(argv[i]));
            fileNames.push_back(argv[i + 1]);
        }
        for (std::size_t i = 0; i < descriptions.size(); ++i) {
            const std::vector<std::uint8_t> bytes = iconFile(descriptions[i]);
            writeFile(fileNames[i], std::string(bytes.begin(), bytes.end()));
        }
        writeFile(argv[1], compiledSource(fileNames, descriptions));
    } catch (const std::exception &error) {
        std::cerr << "makeicons: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
