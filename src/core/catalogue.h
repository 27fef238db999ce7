// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tv {

// One context of the game's catalogues: the words a file marks with QT_TRANSLATE_NOOP under that
// context come back in the player's language, or as they are where the catalogue lacks them.
//   constexpr Catalogue translated{"TableMenus"};
//   menu->setTitle(translated(words::File));
class Catalogue
{
public:
    constexpr explicit Catalogue(const char *context) : m_context(context) {}
    QString operator()(const char *text) const
    {
        return QCoreApplication::translate(m_context, text);
    }

private:
    const char *m_context;
};

} // namespace tv
