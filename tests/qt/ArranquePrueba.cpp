// SPDX-License-Identifier: GPL-3.0-or-later
// The real `ved` executable, started as a person would from a terminal: the
// mode is decided before any window exists, and a start-up that cannot go on
// ends at once with a Spanish reason and its exit status.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Resultado {
    bool terminado = false;
    int estado = -1;
    std::string salida;
    std::string errores;
};

// Runs `ved` with no display, on the offscreen platform; `cambios` then sets
// variables of that environment (an empty value removes the variable), and
// `preparar` anything else about the process before it starts.
Resultado ejecutarVed(const QStringList& argumentos, const std::vector<std::pair<QString, QString>>& cambios = {},
                      const std::function<void(QProcess&)>& preparar = {})
{
    QProcess p;
    if (preparar)
        preparar(p);
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("DISPLAY"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [variable, valor] : cambios) {
        if (valor.isEmpty())
            entorno.remove(variable);
        else
            entorno.insert(variable, valor);
    }
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral(VED_EJECUTABLE), argumentos);
    Resultado r;
    if (!p.waitForStarted(10000))
        return r;
    // A window left open would never end: give up after a while.
    r.terminado = p.waitForFinished(30000);
    if (!r.terminado) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.estado = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.salida = p.readAllStandardOutput().toStdString();
    r.errores = p.readAllStandardError().toStdString();
    return r;
}

void escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// No platform and no display at all, as on a bare server.
const std::vector<std::pair<QString, QString>> sinPantalla = {{QStringLiteral("QT_QPA_PLATFORM"), {}}};

} // namespace

TEST(Arranque, UnArchivoQueNoSePuedeAbrirTerminaConEstado1)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString malo = carpeta.filePath(QStringLiteral("malo.ved"));
    escribir(malo, QByteArray(1024, '\7'));
    const struct {
        QString ruta;
        const char* nombre;
    } casos[] = {{carpeta.filePath(QStringLiteral("falta.ved")), "falta.ved"}, {malo, "malo.ved"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Resultado r = ejecutarVed({c.ruta});
        ASSERT_TRUE(r.terminado) << "ved se quedó abierto";
        EXPECT_EQ(r.estado, 1);
        EXPECT_NE(r.errores.find("ved: no se puede abrir «"), std::string::npos) << r.errores;
        EXPECT_NE(r.errores.find(c.nombre), std::string::npos) << r.errores;
        EXPECT_TRUE(r.salida.empty()) << r.salida;
    }
}

TEST(Arranque, UnaLlamadaErroneaTerminaConEstado2)
{
    const Resultado r = ejecutarVed({QStringLiteral("--no-existe-esta-opcion")});
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(r.estado, 2);
    EXPECT_NE(r.errores.find("ved: "), std::string::npos) << r.errores;
}

TEST(Arranque, CadaModoSinVentanaFuncionaSinPantalla)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString imagen = carpeta.filePath(QStringLiteral("imagen.ved"));
    QByteArray bytes(1024, '\0');
    bytes[0] = bytes[1] = 1;
    escribir(imagen, bytes);
    const QString png = carpeta.filePath(QStringLiteral("imagen.png"));
    const struct {
        const char* nombre;
        QStringList argumentos;
        bool escribe; // on standard output; otherwise the picture
    } casos[] = {
        {"ayuda", {QStringLiteral("--help")}, true},
        {"representaciones", {QStringLiteral("--representaciones"), imagen}, true},
        {"etiquetar", {QStringLiteral("--etiquetar"), QStringLiteral("arboles"), imagen}, true},
        {"exportar", {QStringLiteral("--exportar"), png, imagen}, false},
        {"exportar_etiquetado",
         {QStringLiteral("--exportar"), png, QStringLiteral("--etiquetar"), QStringLiteral("cuaternario"), imagen},
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(png);
        const Resultado r = ejecutarVed(c.argumentos, sinPantalla);
        ASSERT_TRUE(r.terminado);
        EXPECT_EQ(r.estado, 0) << r.errores;
        EXPECT_TRUE(r.errores.empty()) << r.errores;
        EXPECT_EQ(!r.salida.empty(), c.escribe);
        EXPECT_EQ(QImage(png).size(), c.escribe ? QSize(0, 0) : QSize(1000, 625));
    }
}

TEST(Arranque, LaVersionEsVed10)
{
    const Resultado r = ejecutarVed({QStringLiteral("--version")}, sinPantalla);
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida, "ved 1.0\n");
    EXPECT_EQ(r.errores, "");
}

TEST(Arranque, LaVentanaSinPantallaDondeAbrirseTerminaConEstado1)
{
    const struct {
        const char* nombre;
        std::vector<std::pair<QString, QString>> entorno;
        const char* mensaje;
    } casos[] = {
        {"sin_pantalla", sinPantalla, "ved: no hay pantalla"},
        // Named but not there: Qt itself would end with a core dump.
        {"pantalla_inalcanzable",
         {{QStringLiteral("QT_QPA_PLATFORM"), {}}, {QStringLiteral("DISPLAY"), QStringLiteral(":987654")}},
         "ved: no se puede abrir la ventana: no hay conexión con la pantalla «:987654»"},
        {"plataforma_inexistente",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-existe")}},
         "ved: no se puede abrir la ventana: la plataforma gráfica «no-existe» no está disponible"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Resultado r = ejecutarVed({}, c.entorno);
        ASSERT_TRUE(r.terminado);
        EXPECT_EQ(r.estado, 1);
        EXPECT_NE(r.errores.find(c.mensaje), std::string::npos) << r.errores;
        EXPECT_EQ(std::count(r.errores.begin(), r.errores.end(), '\n'), 1)
            << "solo la línea del programa: " << r.errores;
    }
}

TEST(Arranque, ConvertirEjemplosYEstadisticasSinPantallaConSusEstados)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString png = carpeta.filePath(QStringLiteral("u.png"));
    const QString ved = carpeta.filePath(QStringLiteral("u.ved"));
    const struct {
        const char* nombre;
        QStringList argumentos;
        int estado;
        const char* salida;  // a piece of standard output
        const char* errores; // a piece of the error output; nullptr: none at all
    } casos[] = {
        {"lista", {QStringLiteral("--ejemplos")}, 0, "tablero", nullptr},
        {"a_png", {QStringLiteral("--convertir"), QStringLiteral("ejemplo:u"), png}, 0, "", nullptr},
        {"de_png_a_ved", {QStringLiteral("--convertir"), png, ved}, 0, "", nullptr},
        {"estadisticas",
         {QStringLiteral("--etiquetar"), QStringLiteral("secuencias"), QStringLiteral("--estadisticas"), ved},
         0,
         "\ncomponentes: 1\n",
         nullptr},
        {"ejemplo_desconocido",
         {QStringLiteral("--representaciones"), QStringLiteral("ejemplo:nada")},
         1,
         "",
         "ved: no hay ningún ejemplo llamado «nada»"},
        {"entrada_que_falta",
         {QStringLiteral("--convertir"), carpeta.filePath(QStringLiteral("x.pbm")), ved},
         1,
         "",
         "ved: no se puede abrir «"},
        {"salida_desconocida",
         {QStringLiteral("--convertir"), ved, QStringLiteral("u.jpg")},
         2,
         "",
         "no se sabe convertir"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Resultado r = ejecutarVed(c.argumentos, sinPantalla);
        ASSERT_TRUE(r.terminado);
        EXPECT_EQ(r.estado, c.estado) << r.errores;
        EXPECT_NE(r.salida.find(c.salida), std::string::npos) << r.salida;
        if (c.errores) {
            EXPECT_NE(r.errores.find(c.errores), std::string::npos) << r.errores;
        } else {
            EXPECT_TRUE(r.errores.empty()) << r.errores;
        }
    }
    // One pixel per cell, black for the object.
    const QImage u(png);
    ASSERT_EQ(u.size(), QSize(32, 32));
    EXPECT_EQ(QFile(ved).size(), 1024);
}

namespace {

// An image of two object cells, in a folder of its own.
struct ConImagen : ::testing::Test {
    QTemporaryDir carpeta;
    QString imagen;
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        imagen = carpeta.filePath(QStringLiteral("imagen.ved"));
        QByteArray bytes(1024, '\0');
        bytes[0] = bytes[1] = 1;
        escribir(imagen, bytes);
    }
    QStringList contenido() const
    {
        return QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

using ArranqueArchivos = ConImagen;

TEST_F(ArranqueArchivos, LoQueNoEsUnArchivoNormalSeRechazaEnCadaModo)
{
    const QString tuberia = carpeta.filePath(QStringLiteral("tuberia.ved"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    const QString png = carpeta.filePath(QStringLiteral("salida.png"));
    // Devices that would keep a reader waiting for ever, and a pipe.
    QStringList entradas = {QStringLiteral("/dev/ptmx"), tuberia};
    if (QFile::exists(QStringLiteral("/dev/console")))
        entradas << QStringLiteral("/dev/console");
    for (const QString& entrada : entradas) {
        // clang-format off
        const QStringList modos[] = {
            {QStringLiteral("--representaciones"), entrada},
            {QStringLiteral("--etiquetar"), QStringLiteral("mats"), entrada},
            {QStringLiteral("--exportar"), png, entrada},
            {entrada}, // the window
        };
        // clang-format on
        for (const QStringList& argumentos : modos) {
            SCOPED_TRACE(argumentos.join(' ').toStdString());
            const Resultado r = ejecutarVed(argumentos);
            ASSERT_TRUE(r.terminado) << "ved se quedó esperando";
            EXPECT_EQ(r.estado, 1);
            const std::string motivo = "»: no es un archivo normal";
            EXPECT_EQ(r.errores.rfind("ved: no se puede abrir «" + entrada.toStdString() + motivo, 0), 0u) << r.errores;
            EXPECT_FALSE(QFile::exists(png));
        }
    }
}

TEST_F(ArranqueArchivos, UnResultadoQueNoSePuedeEscribirTerminaConEstado1)
{
    // clang-format off
    const QStringList modos[] = {
        {QStringLiteral("--help")},
        {QStringLiteral("--version")},
        {QStringLiteral("--representaciones"), imagen},
        {QStringLiteral("--etiquetar"), QStringLiteral("arboles"), QStringLiteral("--pasos"), imagen},
        // A batch stops at the failed write: the missing file is not told after it.
        {QStringLiteral("--etiquetar"), QStringLiteral("mats"), imagen, carpeta.filePath(QStringLiteral("falta.ved")),
         imagen},
        {QStringLiteral("--exportar"), QStringLiteral("-"), imagen},
    };
    // clang-format on
    const struct {
        const char* nombre;
        std::function<void(QProcess&)> preparar;
    } salidas[] = {
        {"disco_lleno", [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); }},
        {"salida_cerrada", [](QProcess& p) { p.setChildProcessModifier([] { ::close(STDOUT_FILENO); }); }},
    };
    for (const auto& salida : salidas) {
        for (const QStringList& argumentos : modos) {
            SCOPED_TRACE(std::string(salida.nombre) + ": " + argumentos.join(' ').toStdString());
            const Resultado r = ejecutarVed(argumentos, {}, salida.preparar);
            ASSERT_TRUE(r.terminado);
            EXPECT_EQ(r.estado, 1);
            EXPECT_EQ(r.errores, "ved: no se ha podido escribir el resultado.\n");
        }
    }
}

// Output and errors through one pipe: the message about a file that cannot be
// used comes between the outputs of the files around it.
TEST_F(ArranqueArchivos, EnUnLoteElErrorSaleEntreLosArchivosDeAlrededor)
{
    const QString falta = carpeta.filePath(QStringLiteral("falta.ved"));
    const QStringList algoritmo = {QStringLiteral("--etiquetar"), QStringLiteral("secuencias")};
    const Resultado solo = ejecutarVed(algoritmo + QStringList{imagen});
    ASSERT_EQ(solo.estado, 0);
    const Resultado r = ejecutarVed(algoritmo + QStringList{imagen, falta, imagen}, {},
                                    [](QProcess& p) { p.setProcessChannelMode(QProcess::MergedChannels); });
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(r.estado, 1);
    const std::string bloque = "archivo: " + imagen.toStdString() + "\n" + solo.salida + "\n";
    EXPECT_EQ(r.salida,
              bloque + "ved: no se puede abrir «" + falta.toStdString() + "»: el archivo no existe.\n" + bloque);
}

TEST_F(ArranqueArchivos, ExportarALaSalidaEstandarDaElMismoPng)
{
    const QString png = carpeta.filePath(QStringLiteral("imagen.png"));
    const Resultado archivo = ejecutarVed({QStringLiteral("--exportar"), png, imagen});
    ASSERT_EQ(archivo.estado, 0) << archivo.errores;
    const Resultado tubo = ejecutarVed({QStringLiteral("--exportar"), QStringLiteral("-"), imagen});
    ASSERT_EQ(tubo.estado, 0) << tubo.errores;
    EXPECT_EQ(tubo.errores, "");
    const QImage leida = QImage::fromData(QByteArray::fromStdString(tubo.salida), "PNG");
    EXPECT_EQ(leida.size(), QSize(1000, 625));
    EXPECT_TRUE(leida == QImage(png));

    // Not onto a terminal, where it would be noise.
    const int maestro = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(maestro, 0);
    ASSERT_EQ(::grantpt(maestro), 0);
    ASSERT_EQ(::unlockpt(maestro), 0);
    const std::string esclavo = ::ptsname(maestro);
    const Resultado terminal =
        ejecutarVed({QStringLiteral("--exportar"), QStringLiteral("-"), imagen}, {},
                    [&](QProcess& p) { p.setStandardOutputFile(QString::fromStdString(esclavo)); });
    ::close(maestro);
    EXPECT_EQ(terminal.estado, 1);
    EXPECT_EQ(terminal.errores.rfind("ved: la salida estándar es una terminal; ", 0), 0u) << terminal.errores;
}

TEST_F(ArranqueArchivos, UnLimiteDeTamanoHaceFallarLaExportacionSinTerminarElPrograma)
{
    const QString png = carpeta.filePath(QStringLiteral("imagen.png"));
    const Resultado r = ejecutarVed({QStringLiteral("--exportar"), png, imagen}, {}, [](QProcess& p) {
        p.setChildProcessModifier([] {
            struct rlimit limite {};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 100;
            ::setrlimit(RLIMIT_FSIZE, &limite);
        });
    });
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(r.estado, 1) << "terminado por una señal si es -1";
    EXPECT_EQ(r.errores, "ved: no se puede escribir «" + png.toStdString() + "»: el archivo sería demasiado grande.\n");
    EXPECT_EQ(contenido(), QStringList{QStringLiteral("imagen.ved")}); // no temporary file left
}

TEST_F(ArranqueArchivos, SoloLasLineasDelProgramaLleganAlTerminal)
{
    // As root with no XDG_RUNTIME_DIR Qt has a note at every start.
    const std::vector<std::pair<QString, QString>> sinRuntime = {{QStringLiteral("XDG_RUNTIME_DIR"), {}}};
    const QString falta = carpeta.filePath(QStringLiteral("falta.ved"));
    Resultado r = ejecutarVed({falta}, sinRuntime);
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.errores, "ved: no se puede abrir «" + falta.toStdString() + "»: el archivo no existe.\n");

    r = ejecutarVed({QStringLiteral("--exportar"), carpeta.filePath(QStringLiteral("imagen.png")), imagen}, sinRuntime);
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.errores, "");
}

// A display that goes away under the open window (a killed X server).
TEST(ArranquePantalla, SiSePierdeLaPantallaLaVentanaSeCierraConUnaLineaEnEspanol)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        GTEST_SKIP() << "hacen falta Xvfb y xwininfo";
    QProcess servidor;
    servidor.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24")});
    ASSERT_TRUE(servidor.waitForStarted(10000));
    QByteArray numero;
    while (!numero.contains('\n') && servidor.waitForReadyRead(10000))
        numero += servidor.readAllStandardOutput();
    numero = numero.trimmed();
    ASSERT_FALSE(numero.isEmpty()) << "Xvfb no ha dicho su pantalla";
    const QString pantalla = QStringLiteral(":") + QString::fromLatin1(numero);

    QTemporaryDir carpeta;
    const QString imagen = carpeta.filePath(QStringLiteral("imagen.ved"));
    escribir(imagen, QByteArray(1024, '\0'));
    QProcess ved;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.insert(QStringLiteral("DISPLAY"), pantalla);
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), carpeta.path()); // the recent-file list stays here
    ved.setProcessEnvironment(entorno);
    ved.start(QStringLiteral(VED_EJECUTABLE), {imagen});
    ASSERT_TRUE(ved.waitForStarted(10000));

    // The window is up once the server lists it.
    bool abierta = false;
    for (int i = 0; i < 150 && !abierta && ved.state() == QProcess::Running; ++i) {
        QProcess lista;
        lista.start(QStringLiteral("xwininfo"),
                    {QStringLiteral("-display"), pantalla, QStringLiteral("-root"), QStringLiteral("-tree")});
        lista.waitForFinished(5000);
        abierta = lista.readAllStandardOutput().contains("imagen.ved - Ved");
        if (!abierta)
            QThread::msleep(100);
    }
    ASSERT_TRUE(abierta) << ved.readAllStandardError().toStdString();
    servidor.kill();
    servidor.waitForFinished(5000);

    const bool terminado = ved.waitForFinished(15000);
    if (!terminado) {
        ved.kill();
        ved.waitForFinished(5000);
    }
    ASSERT_TRUE(terminado);
    EXPECT_EQ(ved.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ved.exitCode(), 1);
    EXPECT_EQ(ved.readAllStandardError().toStdString(),
              "ved: se ha perdido la conexión con la pantalla; la ventana se ha cerrado.\n");
}

} // namespace
