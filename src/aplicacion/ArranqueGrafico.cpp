// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ArranqueGrafico.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string variable(const char* nombre) { return qEnvironmentVariable(nombre).toStdString(); }

bool conectaUnix(const std::string& ruta, bool abstracto)
{
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    const std::size_t desde = abstracto ? 1 : 0; // an abstract name starts with a zero byte
    if (desde + ruta.size() >= sizeof dir.sun_path)
        return false;
    std::memcpy(dir.sun_path + desde, ruta.data(), ruta.size());
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return true; // not ours to judge
    const auto largo = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + desde + ruta.size());
    const bool conecta = ::connect(s, reinterpret_cast<const sockaddr*>(&dir), largo) == 0;
    ::close(s);
    return conecta;
}

bool conectaLocal(int puerto)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return true;
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_port = htons(static_cast<uint16_t>(puerto));
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool conecta = ::connect(s, reinterpret_cast<const sockaddr*>(&dir), sizeof dir) == 0;
    ::close(s);
    return conecta;
}

// An X server on this machine, as the X library looks for it: "[unix]:N[.S]"
// is the socket of display N (abstract, then in /tmp/.X11-unix), and with no
// host at all also TCP port 6000 + N. Another host is left to Qt.
bool servidorXAlcanzable(const std::string& pantalla)
{
    const auto dosPuntos = pantalla.rfind(':');
    if (dosPuntos == std::string::npos)
        return true;
    const std::string equipo = pantalla.substr(0, dosPuntos);
    if (!equipo.empty() && equipo != "unix")
        return true;
    const std::string resto = pantalla.substr(dosPuntos + 1);
    const std::string numero = resto.substr(0, resto.find('.'));
    if (numero.empty() || numero.size() > 6 || numero.find_first_not_of("0123456789") != std::string::npos)
        return true;
    const std::string socket = "/tmp/.X11-unix/X" + numero;
    if (conectaUnix(socket, true) || conectaUnix(socket, false))
        return true;
    return equipo.empty() && conectaLocal(6000 + std::stoi(numero));
}

std::string alFallarArranque;
std::string pistaArranque;
bool arrancando = true;
bool notasVisibles = false;
QtMessageHandler anterior = nullptr;
std::function<void()> antesDeSalir;

std::string motivoFalloArranque()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return "la plataforma gráfica «" + variable("QT_QPA_PLATFORM") + "» no está disponible";
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return "no hay conexión con la pantalla «" + variable("DISPLAY") + "»";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "no hay conexión con la pantalla «" + variable("WAYLAND_DISPLAY") + "»";
    return "no se puede iniciar la parte gráfica de Qt";
}

void decir(const std::string& linea)
{
    std::fputs(("ved: " + linea + "\n").c_str(), stderr);
    std::fflush(stderr);
}

void manejador(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    // Qt ends the program right after this note; nothing can be shown or asked
    // any more, and the exit Qt makes would run destructors under a dead connection.
    if (texto.startsWith(QLatin1String("The X11 connection broke"))) {
        if (antesDeSalir)
            antesDeSalir();
        decir("se ha perdido la conexión con la pantalla; la ventana se ha cerrado.");
        std::_Exit(1);
    }
    if (tipo != QtFatalMsg) {
        if (notasVisibles && anterior)
            anterior(tipo, contexto, texto);
        return;
    }
    if (arrancando) {
        // A display that is named but cannot be reached, or a platform that does
        // not exist: Qt would end with a core dump and advice to reinstall.
        decir(alFallarArranque + ": " + motivoFalloArranque() + "."
              + (pistaArranque.empty() ? "" : " " + pistaArranque));
        std::_Exit(1);
    }
    decir("error grave de la parte gráfica; el programa se cierra.");
    std::abort();
}

} // namespace

std::string motivoSinPantalla()
{
    const std::string plataforma = variable("QT_QPA_PLATFORM");
    if (plataforma.empty() && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "no hay pantalla donde abrir la ventana (DISPLAY no está definida).";
    // Only what Qt would take for an X display is checked here.
    const bool x11 = plataforma.empty() ? qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                        : plataforma.rfind("xcb", 0) == 0;
    const std::string pantalla = variable("DISPLAY");
    if (x11 && !pantalla.empty() && !servidorXAlcanzable(pantalla))
        return "no se puede abrir la ventana: no hay conexión con la pantalla «" + pantalla + "».";
    return {};
}

QtMessageHandler instalarMensajesQt(std::string alFallar, std::string pista)
{
    alFallarArranque = std::move(alFallar);
    pistaArranque = std::move(pista);
    arrancando = true;
    notasVisibles = !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
    anterior = qInstallMessageHandler(manejador);
    return anterior;
}

void arranqueGraficoTerminado() { arrancando = false; }

void alPerderPantalla(std::function<void()> accion) { antesDeSalir = std::move(accion); }
