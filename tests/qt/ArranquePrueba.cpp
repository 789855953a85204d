// The real `ved` executable, started as a person would from a terminal: the
// mode is decided before any window exists, and a start-up that cannot go on
// ends at once with a Spanish reason and its exit status.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

struct Resultado {
    bool terminado = false;
    int estado = -1;
    std::string salida;
    std::string errores;
};

// `sinPantalla`: no platform and no display at all, as on a bare server.
Resultado ejecutarVed(const QStringList& argumentos, bool sinPantalla = false)
{
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("DISPLAY"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (sinPantalla)
        entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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

} // namespace

TEST(Arranque, UnArchivoQueNoSePuedeAbrirTerminaConEstado1)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString malo = carpeta.filePath(QStringLiteral("malo.ved"));
    {
        QFile f(malo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024, '\7'));
    }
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

TEST(Arranque, LaAyudaNoNecesitaPantallaYLaVentanaSiLaDice)
{
    const Resultado ayuda = ejecutarVed({QStringLiteral("--help")}, true);
    ASSERT_TRUE(ayuda.terminado);
    EXPECT_EQ(ayuda.estado, 0) << ayuda.errores;
    EXPECT_FALSE(ayuda.salida.empty());
    EXPECT_TRUE(ayuda.errores.empty()) << ayuda.errores;

    const Resultado ventana = ejecutarVed({}, true);
    ASSERT_TRUE(ventana.terminado);
    EXPECT_EQ(ventana.estado, 1);
    EXPECT_NE(ventana.errores.find("ved: no hay pantalla"), std::string::npos) << ventana.errores;
}
