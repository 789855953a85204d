// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A handout as a folder of pictures paso-001.png, … and pasos.txt. Everything
// is written into a hidden folder ".ved-pasos-XXXXXX" beside the target, which
// takes the target's place in one exchange once complete: the folder always
// holds one handout, the old one or the new one, never a mixture. Other files
// the user keeps in that folder stay in it. Paths are bytes, as given.

#include <QImage>

#include "aplicacion/ExportarPNG.h"

#include <string>
#include <vector>

namespace pasos {

class EscritorCarpeta {
public:
    EscritorCarpeta() = default;
    ~EscritorCarpeta(); // a handout not put in place leaves nothing behind
    EscritorCarpeta(const EscritorCarpeta&) = delete;
    EscritorCarpeta& operator=(const EscritorCarpeta&) = delete;

    // `total` pictures will follow. `intocable` (the input image) is never replaced.
    bool abrir(const std::string& salida, int total, const std::string& intocable, std::string& error);
    bool imagen(const std::string& nombre, const QImage& img, std::string& error);
    bool texto(const std::string& nombre, const std::string& contenido, std::string& error);
    bool cerrar(std::string& error);

    // The names a handout writes: pasos.txt and paso-001.png, … (more digits past 999).
    static bool esDeUnCuaderno(const std::string& nombre);

private:
    bool escribir(const std::string& nombre, const char* datos, std::size_t cuantos, std::string& error);
    bool comprobar(int carpeta, const std::string& nombre, std::string& error) const;
    bool ponerEnSuSitio(std::string& error);
    bool recibirEnSuSitio(std::string& error);
    void retirarAparte();

    std::string ruta;    // as given, for the messages
    std::string destino; // the folder the handout goes to, links resolved
    std::string entrada; // the input image
    std::string aparte;  // the hidden folder being filled
    int fdAparte = -1;   // held locked while it is filled
    bool existente = false;
    bool dentro = false; // no room beside the target: the hidden folder is inside it
    bool hecho = false;
    std::vector<std::string> nombres; // written so far, in order
    CodificadorPNG png;               // one step's picture after the other's
};

} // namespace pasos
