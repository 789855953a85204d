// The real `ved` executable, started as a person would from a terminal: the
// mode is decided before any window exists, and a start-up that cannot go on
// ends at once with a Spanish reason and its exit status.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Resultado {
    bool terminado = false;
    int estado = -1;
    std::string salida;
    std::string errores;
};

// Runs `ved` with no display, on the offscreen platform; `cambios` then sets
// variables of that environment (an empty value removes the variable).
Resultado ejecutarVed(const QStringList& argumentos, const std::vector<std::pair<QString, QString>>& cambios = {})
{
    QProcess p;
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
    }
}
