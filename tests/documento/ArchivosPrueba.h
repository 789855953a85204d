// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of files share: a file's bytes read and written as they are,
// and a document in words, to compare it before and after.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dobles/Imagenes.h"
#include "documento/Decodificar.h"
#include "documento/VedDoc.h"

namespace archivosprueba {

inline std::string leer(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline void escribir(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// The cells and every representation: equal texts, equal images as the document holds them.
inline std::string imagenEnTexto(const CVedDoc& doc)
{
    using decodificar::texto;
    std::string s = dobles::textoImagen(doc);
    for (int f = 0; f < CVedDoc::tam; ++f)
        s += texto(doc.secuencias[f]) + "|" + texto(doc.arboles[f]) + "\n";
    return s + texto(doc.cuaternario) + "\n" + texto(doc.mats) + "\n";
}

} // namespace archivosprueba
