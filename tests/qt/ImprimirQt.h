// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's strings in GoogleTest's failure messages, as text instead of bytes.
// Every source of the Qt tests sees it (the build includes it first), so each
// test prints them alike.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i > 0 ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}
