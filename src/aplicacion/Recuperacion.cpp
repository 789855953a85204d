// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Recuperacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <array>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "documento/EscrituraSegura.h"
#include "documento/VedDoc.h"

namespace {

const QString prefijo = QStringLiteral("recuperacion-");
const QString extensionCopia = QStringLiteral(".ved");
const QString extensionCerrojo = QStringLiteral(".lock");

QByteArray sistema(const QString& ruta) { return QFile::encodeName(ruta); }

// The lock of a copy, taken without waiting; -1 while its program still runs.
int tomarCerrojo(const QString& ruta)
{
    const int fd = ::open(sistema(ruta).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A copy as this program writes it: exactly the 1024 cells of a .ved file.
std::optional<Celdas> leerCopia(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.read(CVedDoc::bytesArchivo + 1);
    if (bytes.size() != CVedDoc::bytesArchivo)
        return std::nullopt;
    Celdas c{};
    for (int i = 0; i < CVedDoc::bytesArchivo; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b > 1)
            return std::nullopt;
        c[static_cast<std::size_t>(i / CVedDoc::tam)][static_cast<std::size_t>(i % CVedDoc::tam)] =
            static_cast<signed char>(b);
    }
    return c;
}

} // namespace

QString CopiaRecuperacion::carpeta()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // The variable counts only as an absolute path.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(QStringLiteral("ved"));
}

CopiaRecuperacion::CopiaRecuperacion(const CVedDoc& unDoc, QObject* padre) : QObject(padre), doc(unDoc)
{
    reloj.setSingleShot(true);
    reloj.setInterval(espera);
    connect(&reloj, &QTimer::timeout, this, &CopiaRecuperacion::seguir);
}

CopiaRecuperacion::~CopiaRecuperacion()
{
    quitarPropia();
    if (cerrojo >= 0) {
        QFile::remove(QFileInfo(propia).path() + QLatin1Char('/') + QFileInfo(propia).completeBaseName()
                      + extensionCerrojo);
        ::close(cerrojo);
    }
}

void CopiaRecuperacion::quizaCambiada()
{
    if (doc.imagen == vista && doc.estaModificado() == modificadaVista)
        return;
    vista = doc.imagen;
    modificadaVista = doc.estaModificado();
    reloj.start(); // from now: a stroke is copied once it is over
}

void CopiaRecuperacion::escribirAhora()
{
    reloj.stop();
    vista = doc.imagen;
    modificadaVista = doc.estaModificado();
    seguir();
}

bool CopiaRecuperacion::reservar()
{
    if (cerrojo >= 0)
        return true;
    const QString dir = carpeta();
    if (!QDir().mkpath(dir))
        return false;
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A name of its own for every program running, on this machine or another sharing the folder.
    for (int intento = 0; intento < 8 && cerrojo < 0; ++intento) {
        const QString nombre = prefijo + QString::number(QRandomGenerator::global()->generate64(), 16);
        if (QFileInfo::exists(QDir(dir).filePath(nombre + extensionCerrojo)))
            continue;
        cerrojo = tomarCerrojo(QDir(dir).filePath(nombre + extensionCerrojo));
        if (cerrojo >= 0)
            propia = QDir(dir).filePath(nombre + extensionCopia);
    }
    return cerrojo >= 0;
}

void CopiaRecuperacion::seguir()
{
    if (!doc.estaModificado()) {
        // Saved, or nothing to lose: no copy.
        quitarPropia();
        return;
    }
    if (escrita == doc.imagen || !reservar())
        return;
    std::array<unsigned char, CVedDoc::bytesArchivo> bytes{};
    for (int i = 0; i < CVedDoc::bytesArchivo; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(
            doc.imagen[static_cast<std::size_t>(i / CVedDoc::tam)][static_cast<std::size_t>(i % CVedDoc::tam)]);
    archivos::FalloEscritura fallo;
    // A copy that cannot be written is no reason to trouble the drawing: the next change tries again.
    if (archivos::escribirArchivo(sistema(propia).toStdString(), bytes.data(), bytes.size(), fallo))
        escrita = doc.imagen;
}

void CopiaRecuperacion::quitarPropia()
{
    if (!escrita)
        return;
    QFile::remove(propia);
    escrita.reset();
}

std::optional<Celdas> CopiaRecuperacion::tomarHuerfana()
{
    const QDir dir(carpeta());
    if (!dir.exists())
        return std::nullopt;
    std::optional<Celdas> hallada;
    // The newest first; one is offered, the others wait for later starts.
    const QStringList copias = dir.entryList({prefijo + QLatin1Char('*') + extensionCopia},
                                             QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (const QString& nombre : copias) {
        const QString copia = dir.filePath(nombre);
        if (copia == propia)
            continue;
        const QString base = nombre.chopped(extensionCopia.size());
        const QString rutaCerrojo = dir.filePath(base + extensionCerrojo);
        const int fd = tomarCerrojo(rutaCerrojo);
        if (fd < 0)
            continue; // its program is still running
        hallada = leerCopia(copia);
        QFile::remove(copia);
        QFile::remove(rutaCerrojo);
        ::close(fd);
        if (hallada)
            break;
    }
    // Locks left by programs that had no copy any more when they ended.
    for (const QString& nombre : dir.entryList({prefijo + QLatin1Char('*') + extensionCerrojo}, QDir::Files)) {
        const QString base = nombre.chopped(extensionCerrojo.size());
        if (dir.exists(base + extensionCopia) || dir.filePath(base + extensionCopia) == propia)
            continue;
        const int fd = tomarCerrojo(dir.filePath(nombre));
        if (fd < 0)
            continue;
        QFile::remove(dir.filePath(nombre));
        ::close(fd);
    }
    return hallada;
}
