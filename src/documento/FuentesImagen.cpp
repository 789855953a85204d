// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/FuentesImagen.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "documento/EscrituraSegura.h"
#include "documento/Pbm.h"
#include "documento/TextosArchivo.h"

namespace imagenes {

namespace {

Ampliaciones& registradas()
{
    static Ampliaciones a;
    return a;
}

// Far more than any 32 x 32 image needs, even with long comments or metadata.
constexpr std::size_t maximoBytes = 8 * 1024 * 1024;

std::string minusculas(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string extension(const std::string& ruta)
{
    const auto barra = ruta.rfind('/');
    const auto punto = ruta.rfind('.');
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
        return {};
    return minusculas(ruta.substr(punto));
}

// Reads the whole file, up to `maximo` bytes, through the document's own open
// step (only a regular file, never a device or a pipe). On failure `motivo`
// says why, to follow "No se puede abrir «…»: ".
bool leerArchivo(CVedDoc& doc, const std::string& ruta, std::string& bytes, std::size_t maximo, std::string& motivo)
{
    const int fd = doc.pasoAbrirBase(ruta);
    if (fd < 0) {
        motivo = archivos::motivoLectura(doc.falloApertura());
        return false;
    }
    std::string r;
    char bloque[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            motivo = archivos::textoErrorSistema(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        if (r.size() + static_cast<std::size_t>(n) > maximo) {
            motivo = "es demasiado grande para ser una imagen de 32 × 32";
            ::close(fd);
            return false;
        }
        r.append(bloque, static_cast<std::size_t>(n));
    }
    ::close(fd);
    bytes = std::move(r);
    return true;
}

// What the first bytes of a file say it is, if anything but a .ved file.
std::optional<Formato> firma(const std::string& ruta)
{
    // Nothing but a regular file is opened: opening a device can have effects of its own.
    struct stat info {};
    if (::stat(ruta.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    char cabeza[8] = {};
    ssize_t n = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        n = ::read(fd, cabeza, sizeof cabeza);
    ::close(fd);
    const std::string bytes(cabeza, n > 0 ? static_cast<std::size_t>(n) : 0);
    if (bytes.size() >= 2 && bytes[0] == 'P' && (bytes[1] == '1' || bytes[1] == '4'))
        return Formato::pbm;
    if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return Formato::png;
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return Formato::bmp;
    return std::nullopt;
}

bool leerDeArchivo(CVedDoc& doc, const std::string& ruta, Formato formato, Celdas& celdas, std::string& motivo)
{
    auto fallo = [&](const std::string& texto) {
        motivo = "No se puede abrir " + archivos::citar(ruta) + ": " + texto + ".";
        return false;
    };
    std::string bytes, texto;
    if (!leerArchivo(doc, ruta, bytes, maximoBytes, texto))
        return fallo(texto);
    if (formato == Formato::pbm) {
        if (!leerPbm(bytes, celdas, texto))
            return fallo(texto);
        return true;
    }
    const auto& leerMapaBits = registradas().leerMapaBits;
    if (!leerMapaBits)
        return fallo("esta versión de Ved no lee imágenes PNG ni BMP");
    if (!leerMapaBits(bytes, celdas, texto))
        return fallo(texto);
    return true;
}

} // namespace

void registrar(Ampliaciones ampliaciones) { registradas() = std::move(ampliaciones); }

std::optional<Formato> formatoPorExtension(const std::string& ruta)
{
    const std::string e = extension(ruta);
    if (e == ".ved")
        return Formato::ved;
    if (e == ".pbm")
        return Formato::pbm;
    if (e == ".png")
        return Formato::png;
    if (e == ".bmp")
        return Formato::bmp;
    return std::nullopt;
}

Formato formatoDe(const std::string& nombre)
{
    if (nombre.rfind(prefijoEjemplo, 0) == 0)
        return Formato::ejemplo;
    if (const auto f = formatoPorExtension(nombre))
        return *f;
    return firma(nombre).value_or(Formato::ved);
}

const std::vector<Ejemplo>& ejemplos()
{
    static const std::vector<Ejemplo> ninguno;
    const auto& fuente = registradas().ejemplos;
    return fuente ? fuente() : ninguno;
}

const Ejemplo* buscarEjemplo(std::string_view nombre)
{
    for (const Ejemplo& e : ejemplos())
        if (e.nombre == nombre)
            return &e;
    return nullptr;
}

static bool abrirSinAvisar(CVedDoc& doc, const std::string& nombre, std::string& motivo);

bool abrir(CVedDoc& doc, const std::string& nombre, std::string& motivo)
{
    if (abrirSinAvisar(doc, nombre, motivo))
        return true;
    doc.ponerError(motivo);
    return false;
}

static bool abrirSinAvisar(CVedDoc& doc, const std::string& nombre, std::string& motivo)
{
    const Formato formato = formatoDe(nombre);
    if (formato == Formato::ved) {
        if (doc.alAbrirDocumento(nombre))
            return true;
        motivo = doc.ultimoError().empty() ? "No se puede abrir " + archivos::citar(nombre) + "." : doc.ultimoError();
        return false;
    }
    Celdas celdas{};
    if (formato == Formato::ejemplo) {
        const std::string_view cual = std::string_view(nombre).substr(prefijoEjemplo.size());
        const Ejemplo* e = buscarEjemplo(cual);
        if (!e) {
            motivo = "No hay ningún ejemplo llamado " + archivos::citar(std::string(cual))
                     + "; «ved --ejemplos» dice cuáles hay.";
            return false;
        }
        celdas = e->celdas;
    } else if (!leerDeArchivo(doc, nombre, formato, celdas, motivo)) {
        return false;
    }
    // As any open: every row is rebuilt, whatever the document held before.
    doc.filasModificadas.fill(1);
    ponerCeldas(doc, celdas);
    doc.ponerRuta("");
    doc.ponerModificado(false);
    return true;
}

bool escribir(CVedDoc& doc, const std::string& ruta, std::string& motivo)
{
    const std::optional<Formato> formato = formatoPorExtension(ruta);
    if (!formato) {
        motivo = "No se puede escribir " + archivos::citar(ruta) + ": use la extensión .ved, .pbm, .png o .bmp.";
        return false;
    }
    if (*formato == Formato::ved) {
        if (doc.alGuardarDocumento(ruta))
            return true;
        motivo = doc.ultimoError().empty() ? "No se puede guardar " + archivos::citar(ruta) + "." : doc.ultimoError();
        return false;
    }
    std::string bytes;
    if (*formato == Formato::pbm) {
        bytes = textoPbm(doc.imagen);
    } else {
        const auto& escribirMapaBits = registradas().escribirMapaBits;
        if (!escribirMapaBits || !escribirMapaBits(doc.imagen, *formato, bytes)) {
            motivo = "No se puede escribir " + archivos::citar(ruta) + ": esta versión de Ved no escribe imágenes "
                     + (*formato == Formato::png ? "PNG" : "BMP") + ".";
            return false;
        }
    }
    archivos::FalloEscritura fallo;
    if (!archivos::escribirArchivo(ruta, bytes.data(), bytes.size(), fallo)) {
        motivo = "No se puede escribir " + archivos::citar(ruta) + ": " + archivos::motivoEscritura(fallo) + ".";
        return false;
    }
    return true;
}

} // namespace imagenes
