// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --exportar-pasos`: one page or picture per press of "Paso siguiente",
// the explanations of `--pasos`, and outputs that cannot be used refused with
// nothing written.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "CarpetaExportacion.h"
#include "aplicacion/ExportarPNG.h"
#include "aplicacion/ExportarPasos.h"
#include "aplicacion/LienzoExportacion.h"
#include "consola/Consola.h"
#include "dobles/Imagenes.h"
#include "documento/VedDoc.h"
#include "leccion/Pseudocodigo.h"
#include "vista/Pantallas.h"

namespace {

// A U that forces an equivalence, a diagonal that only 8-adjacency joins, and a block.
// clang-format off
const std::vector<std::string> figura = {
    "#.#...##",
    "#.#...##",
    "###.....",
    "....#...",
    ".....#..",
};
// clang-format on

// Pages of a PDF as another program reads them; without poppler's pdfinfo, the page objects.
int paginasPDF(const QString& ruta)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (!pdfinfo.isEmpty()) {
        QProcess p;
        p.start(pdfinfo, {ruta});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return -1;
        for (const QString& linea : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (linea.startsWith(QLatin1String("Pages:")))
                return linea.mid(6).trimmed().toInt();
        return -1;
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray datos = f.readAll();
    return static_cast<int>(datos.count("/Type /Page") - datos.count("/Type /Pages"));
}

class ExportarPasos : public CarpetaExportacion {
protected:
    void SetUp() override { guardarFigura(figura); }

    consola::Orden orden(const std::string& salida, int algoritmo, bool adyacencia4 = true) const
    {
        consola::Orden o;
        o.modo = consola::Modo::exportarPasos;
        o.archivo = ved;
        o.salida = salida;
        o.algoritmo = algoritmo;
        o.adyacencia4 = adyacencia4;
        return o;
    }

    static int exportar(const consola::Orden& o, std::string& errores) { return llamar(exportarPasos, o, errores); }

    // The "Paso N:" lines of `ved --etiquetar --pasos` for the same run.
    std::string lineasPasos(int algoritmo, bool adyacencia4) const
    {
        consola::Orden o = orden({}, algoritmo, adyacencia4);
        o.modo = consola::Modo::etiquetar;
        o.pasos = true;
        std::ostringstream salida, errores;
        EXPECT_EQ(consola::etiquetar(o, salida, errores), consola::salidaBien) << errores.str();
        std::istringstream lineas(salida.str());
        std::string linea, pasos;
        while (std::getline(lineas, linea))
            if (linea.rfind("Paso ", 0) == 0)
                pasos += linea + '\n';
        return pasos;
    }

    QStringList imagenesDePaso(const std::string& carpeta) const
    {
        return QDir(QString::fromStdString(carpeta)).entryList({QStringLiteral("paso-*.png")}, QDir::Files, QDir::Name);
    }

    QStringList contenido() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(ExportarPasos, UnaPaginaYUnaImagenPorPulsacionEnCadaEtiquetado)
{
    for (int algoritmo = 1; algoritmo <= 4; ++algoritmo) {
        for (const bool adyacencia4 : {true, false}) {
            SCOPED_TRACE("algoritmo " + std::to_string(algoritmo) + (adyacencia4 ? ", 4" : ", 8"));
            // --pasos also tells the press that ends the run; the handout stops at the final hold.
            std::string esperadas = lineasPasos(algoritmo, adyacencia4);
            esperadas.erase(esperadas.rfind("Paso ", esperadas.size() - 2));
            const int pulsaciones = static_cast<int>(std::count(esperadas.begin(), esperadas.end(), '\n'));
            ASSERT_GT(pulsaciones, 2);
            EXPECT_NE(esperadas.rfind("Paso " + std::to_string(pulsaciones) + ": "), std::string::npos);
            EXPECT_EQ(esperadas.find("Fin del etiquetado"), std::string::npos);

            const std::string pdf = ruta("pasos.pdf");
            std::string errores;
            ASSERT_EQ(exportar(orden(pdf, algoritmo, adyacencia4), errores), consola::salidaBien) << errores;
            EXPECT_EQ(errores, "");
            EXPECT_EQ(paginasPDF(QString::fromStdString(pdf)), pulsaciones);

            const std::string carpeta = ruta("pasos-" + std::to_string(algoritmo) + (adyacencia4 ? "-4" : "-8"));
            ASSERT_EQ(exportar(orden(carpeta, algoritmo, adyacencia4), errores), consola::salidaBien) << errores;
            const QStringList imagenes = imagenesDePaso(carpeta);
            ASSERT_EQ(imagenes.size(), pulsaciones);
            EXPECT_EQ(imagenes.front(), QStringLiteral("paso-001.png"));
            EXPECT_EQ(imagenes.back(), QStringLiteral("paso-%1.png").arg(pulsaciones, 3, 10, QLatin1Char('0')));
            const QImage primera(QString::fromStdString(carpeta) + QStringLiteral("/paso-001.png"));
            EXPECT_EQ(primera.size(), QSize(1000, 625));
            // Compressed: a few kilobytes, not the 625 of its raw pixels.
            EXPECT_LT(QFileInfo(QString::fromStdString(carpeta) + QStringLiteral("/paso-001.png")).size(), 100000);

            std::ifstream texto(carpeta + "/pasos.txt", std::ios::binary);
            const std::string escrito((std::istreambuf_iterator<char>(texto)), std::istreambuf_iterator<char>());
            EXPECT_EQ(escrito, esperadas);
        }
    }
}

TEST_F(ExportarPasos, UnEjemploEnLaDisposicionPequenaYLosNombresDeMasDeTresCifras)
{
    consola::Orden o = orden(ruta("pequena"), 1);
    o.disposicionGrande = false;
    o.archivo = "ejemplo:u"; // a bundled example stands for a file
    std::string errores;
    ASSERT_EQ(exportar(o, errores), consola::salidaBien) << errores;
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("pequena/paso-001.png"))).size(), QSize(775, 470));

    EXPECT_EQ(pasos::nombreImagen(7, 999), "paso-007.png");
    EXPECT_EQ(pasos::nombreImagen(7, 1320), "paso-0007.png");
    EXPECT_EQ(pasos::nombreImagen(1320, 1320), "paso-1320.png");
}

// Pictures of an earlier, longer run in the same folder go; other files stay.
TEST_F(ExportarPasos, UnaCarpetaYaUsadaQuedaConLosPasosDeEstaEjecucion)
{
    const std::string carpeta = ruta("clase");
    std::string errores;
    ASSERT_EQ(exportar(orden(carpeta, 3, false), errores), consola::salidaBien) << errores; // MATs: many presses
    const qsizetype largas = imagenesDePaso(carpeta).size();
    std::ofstream(carpeta + "/notas.txt") << "mías\n";

    ASSERT_EQ(exportar(orden(carpeta, 4), errores), consola::salidaBien) << errores;
    const std::string esperadas = lineasPasos(4, true);
    const auto cortas = static_cast<qsizetype>(std::count(esperadas.begin(), esperadas.end(), '\n')) - 1;
    ASSERT_LT(cortas, largas);
    EXPECT_EQ(imagenesDePaso(carpeta).size(), cortas);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(carpeta + "/notas.txt")));
    EXPECT_EQ(QDir(QString::fromStdString(carpeta))
                  .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                  .filter(QStringLiteral(".ved-pasos")),
              QStringList{});
}

TEST_F(ExportarPasos, SalidasQueNoSePuedenUsarSeRechazanSinEscribirNada)
{
    QDir(dir.path()).mkdir(QStringLiteral("carpeta.pdf"));
    std::ofstream(ruta("texto")) << "no es una carpeta\n";
    QDir(dir.path()).mkpath(QStringLiteral("hecha/paso-001.png"));
    ASSERT_EQ(::mkfifo(ruta("tuberia.pdf").c_str(), 0600), 0);
    // An image given as the picture of a step that the handout would replace.
    QDir(dir.path()).mkdir(QStringLiteral("entrada"));
    QImage dibujo(CVedDoc::tam, CVedDoc::tam, QImage::Format_RGB32);
    dibujo.fill(Qt::white);
    dibujo.setPixel(3, 3, qRgb(0, 0, 0));
    ASSERT_TRUE(dibujo.save(dir.filePath(QStringLiteral("entrada/paso-001.png")), "PNG"));
    const QStringList antes = contenido();

    struct Caso {
        const char* nombre;
        std::string salida, mensaje;
        std::string entrada{};
    };
    // clang-format off
    const std::vector<Caso> casos = {
        {"pdf_que_es_una_carpeta", ruta("carpeta.pdf"), "es una carpeta"},
        {"pdf_que_es_una_tuberia", ruta("tuberia.pdf"), "no es un archivo normal"},
        {"pdf_en_una_carpeta_que_no_existe", ruta("falta/pasos.pdf"), "la carpeta no existe"},
        {"carpeta_que_es_un_archivo", ruta("texto"), "no es una carpeta"},
        {"carpeta_dentro_de_una_que_no_existe", ruta("falta/pasos"), "no existe"},
        {"imagen_de_paso_que_es_una_carpeta", ruta("hecha"), "«paso-001.png» ya existe y no es un archivo normal"},
        {"imagen_que_no_existe", ruta("nuevo.pdf"), "ved: no se puede abrir", ruta("no-existe.ved")},
        {"imagen_de_entrada_entre_las_salidas", ruta("entrada"), "«paso-001.png» es la imagen de entrada",
         ruta("entrada/paso-001.png")},
    };
    // clang-format on
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        consola::Orden o = orden(caso.salida, 2);
        if (!caso.entrada.empty())
            o.archivo = caso.entrada;
        std::string errores;
        EXPECT_EQ(exportar(o, errores), consola::salidaArchivo);
        EXPECT_NE(errores.find(caso.mensaje), std::string::npos) << errores;
        EXPECT_EQ(errores.rfind("ved: ", 0), 0u) << errores;
        EXPECT_EQ(contenido(), antes);
        for (const char* carpeta : {"hecha", "entrada"})
            EXPECT_EQ(QDir(dir.filePath(QString::fromLatin1(carpeta)))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("paso-001.png")});
        EXPECT_TRUE(QImage(dir.filePath(QStringLiteral("entrada/paso-001.png"))).convertToFormat(QImage::Format_RGB32)
                    == dibujo);
    }

    // A handout cancelled halfway leaves nothing behind either.
    CVedDoc doc;
    dobles::prepararImagen(doc, figura);
    for (const char* salida : {"cancelado.pdf", "cancelada"}) {
        SCOPED_TRACE(salida);
        const pasos::Resultado r = pasos::exportar(doc, {modoSecuencias, true, {}, {}}, ruta(salida),
                                                   [](int hechos, int) { return hechos < 2; });
        EXPECT_FALSE(r.bien);
        EXPECT_TRUE(r.cancelado);
        EXPECT_EQ(contenido(), antes);
    }
}

} // namespace

namespace {

std::string leerTodo(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Names are bytes: one that is no UTF-8 is the folder written, not a lookalike.
TEST_F(ExportarPasos, UnNombreQueNoEsUtf8SeUsaTalCual)
{
    const std::string carpeta = ruta("clase\xe9");
    std::string errores;
    ASSERT_EQ(exportar(orden(carpeta, 1), errores), consola::salidaBien) << errores;
    struct stat info {};
    ASSERT_EQ(::stat(carpeta.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_FALSE(leerTodo(carpeta + "/pasos.txt").empty());
    EXPECT_EQ(contenido(), (QStringList{QStringLiteral("clase\uFFFD"), QStringLiteral("figura.ved")}))
        << "only the folder asked for, besides the image";
}

// A folder used before is replaced as a whole: the user's own files in it stay,
// its rights too, and what a killed export left beside it goes.
TEST_F(ExportarPasos, LaCarpetaSeReemplazaEnteraYLoQueDejoUnaExportacionMuertaSeRetira)
{
    const std::string carpeta = ruta("clase");
    std::string errores;
    ASSERT_EQ(exportar(orden(carpeta, 3), errores), consola::salidaBien) << errores;
    std::ofstream(carpeta + "/notas.txt") << "mías\n";
    QDir(QString::fromStdString(carpeta)).mkdir(QStringLiteral("fotos"));
    ASSERT_EQ(::chmod(carpeta.c_str(), 0750), 0);
    // Leftovers: a half-written handout and an empty temporary, neither held by
    // anyone; and what is not ours to remove, whatever its name.
    QDir(dir.path()).mkdir(QStringLiteral(".ved-pasos-Ab12Cd"));
    std::ofstream(ruta(".ved-pasos-Ab12Cd/paso-001.png")) << "\x89PNG";
    std::ofstream(ruta(".ved-pasos-Ab12Cd/pasos.txt")) << "Paso 1: …\n";
    std::ofstream(ruta(".ved-Zz9Yy8"));
    QDir(dir.path()).mkdir(QStringLiteral(".ved-pasos-Mio123"));
    std::ofstream(ruta(".ved-pasos-Mio123/carta.txt")) << "mía\n";
    std::ofstream(ruta(".ved-config")) << "mía\n";

    ASSERT_EQ(exportar(orden(carpeta, 2, false), errores), consola::salidaBien) << errores;
    std::string esperadas = lineasPasos(2, false);
    esperadas.erase(esperadas.rfind("Paso ", esperadas.size() - 2));
    EXPECT_EQ(leerTodo(carpeta + "/pasos.txt"), esperadas);
    EXPECT_EQ(imagenesDePaso(carpeta).size(), std::count(esperadas.begin(), esperadas.end(), '\n'));
    EXPECT_EQ(leerTodo(carpeta + "/notas.txt"), "mías\n");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(carpeta + "/fotos")).isDir());
    struct stat info {};
    ASSERT_EQ(::stat(carpeta.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u);

    ASSERT_EQ(exportar(orden(ruta("pasos.pdf"), 1), errores), consola::salidaBien) << errores;
    EXPECT_EQ(contenido(),
              (QStringList{QStringLiteral(".ved-config"), QStringLiteral(".ved-pasos-Mio123"), QStringLiteral("clase"),
                           QStringLiteral("figura.ved"), QStringLiteral("pasos.pdf")}));
}

// The real program stopped by a signal while it writes the pictures: the old
// handout is there as it was, and nothing else.
TEST_F(ExportarPasos, UnaExportacionInterrumpidaNoDejaNadaNiMezcla)
{
    const std::string carpeta = ruta("clase");
    std::string errores;
    ASSERT_EQ(exportar(orden(carpeta, 1), errores), consola::salidaBien) << errores;
    const std::string antes = leerTodo(carpeta + "/pasos.txt");
    const QStringList imagenes = imagenesDePaso(carpeta);

    for (const int senal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE("señal " + std::to_string(senal));
        QProcess ved;
        // The spiral's MAT run: thousands of pictures, time enough to stop it halfway.
        ved.start(QStringLiteral(VED_EJECUTABLE),
                  {QStringLiteral("--exportar-pasos"), QString::fromStdString(carpeta), QStringLiteral("--etiquetar"),
                   QStringLiteral("mats"), QStringLiteral("ejemplo:espiral")});
        ASSERT_TRUE(ved.waitForStarted());
        // Until the hidden folder beside it holds a few pictures.
        bool empezada = false;
        for (int i = 0; i < 2000 && !empezada && ved.state() == QProcess::Running; ++i) {
            for (const QString& n : contenido().filter(QStringLiteral(".ved-pasos-")))
                empezada = empezada || imagenesDePaso(ruta(n.toStdString())).size() > 3;
            if (!empezada)
                QThread::msleep(5);
        }
        ASSERT_TRUE(empezada);
        ::kill(static_cast<pid_t>(ved.processId()), senal);
        ASSERT_TRUE(ved.waitForFinished(30000));
        EXPECT_EQ(ved.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(contenido(), (QStringList{QStringLiteral("clase"), QStringLiteral("figura.ved")}));
        EXPECT_EQ(leerTodo(carpeta + "/pasos.txt"), antes);
        EXPECT_EQ(imagenesDePaso(carpeta), imagenes);
    }
}

} // namespace

namespace {

// The handout's own PNG writer: what any reader decodes is the picture given,
// with a palette or, past 256 colours, in full colour.
TEST(ImagenDePaso, SeLeeComoLaImagenDada)
{
    struct Caso {
        const char* nombre;
        QImage imagen;
    };
    QImage pocos(37, 5, QImage::Format_RGB32);
    pocos.fill(Qt::white);
    pocos.setPixel(0, 0, qRgb(255, 0, 0));
    pocos.setPixel(36, 4, qRgb(100, 255, 0));
    QImage muchos(300, 3, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 3; ++y)
            muchos.setPixel(x, y, qRgb(x % 256, x / 256 * 100 + y, 7));
    QImage uno(1, 1, QImage::Format_RGB32);
    uno.fill(qRgb(200, 200, 200));
    for (const Caso& caso : {Caso{"pocos_colores", pocos}, Caso{"mas_de_256", muchos}, Caso{"un_pixel", uno}}) {
        SCOPED_TRACE(caso.nombre);
        const QImage leida = QImage::fromData(pasos::codificarPNG(caso.imagen), "PNG");
        ASSERT_FALSE(leida.isNull());
        EXPECT_TRUE(leida.convertToFormat(QImage::Format_RGB32) == caso.imagen);
    }
}

// A handout's encoder keeps what did not change from one picture to the
// next: whatever changes between them, each reads as the picture given.
TEST(ImagenDePaso, UnaSerieSeLeeComoCadaImagenDada)
{
    // Taller than several bands of rows, a handful of colours as the window draws.
    QImage base(90, 150, QImage::Format_RGB32);
    base.fill(Qt::white);
    for (int y = 0; y < base.height(); y += 9)
        for (int x = 0; x < base.width(); ++x)
            base.setPixel(x, y, qRgb(120, 120, 120));
    auto con = [](QImage img, auto cambio) {
        cambio(img);
        return img;
    };
    const QImage enMedio = con(base, [](QImage& i) { i.setPixel(40, 75, qRgb(255, 0, 0)); });
    const QImage arriba = con(enMedio, [](QImage& i) { i.setPixel(0, 0, qRgb(0, 0, 255)); });
    const QImage abajo = con(arriba, [](QImage& i) { i.setPixel(89, 149, qRgb(100, 255, 0)); });
    // Every band changes, as at a run's final hold: compressed at the faster level.
    const QImage todas = con(abajo, [](QImage& i) {
        for (int y = 0; y < i.height(); ++y)
            i.setPixel(y % i.width(), y, qRgb(0, 0, 255));
    });
    // 200 new colours each: the second no longer fits the colours kept from the first.
    auto nuevos = [&](int verde) {
        return con(base, [verde](QImage& i) {
            for (int k = 0; k < 200; ++k)
                i.setPixel(k % 90, 20 + k / 90, qRgb(k, verde, 9));
        });
    };
    const QImage muchos = con(base, [](QImage& i) {
        for (int k = 0; k < 300; ++k)
            i.setPixel(k % 90, 100 + k / 90, qRgb(k % 256, k / 256, 50));
    });
    QImage otra(33, 7, QImage::Format_RGB32);
    otra.fill(qRgb(200, 200, 200));
    struct Paso {
        const char* nombre;
        QImage imagen;
    };
    const Paso serie[] = {{"primera", base},
                          {"cambio_en_medio", enMedio},
                          {"cambio_arriba", arriba},
                          {"cambio_abajo", abajo},
                          {"igual_que_antes", abajo},
                          {"cambio_en_todas_las_bandas", todas},
                          {"vuelta_a_una_banda", abajo},
                          {"colores_nuevos", nuevos(1)},
                          {"sin_sitio_en_la_paleta", nuevos(2)},
                          {"color_completo", muchos},
                          {"paleta_otra_vez", enMedio},
                          {"otro_tamano", otra},
                          {"de_vuelta", base}};
    pasos::CodificadorPNG codificador;
    for (const Paso& paso : serie) {
        SCOPED_TRACE(paso.nombre);
        const QImage leida = QImage::fromData(codificador.codificar(paso.imagen), "PNG");
        ASSERT_FALSE(leida.isNull());
        EXPECT_TRUE(leida.convertToFormat(QImage::Format_RGB32) == paso.imagen);
    }
}

// Every picture of a folder handout reads as the picture of its step.
TEST_F(ExportarPasos, LasImagenesSonLasDeCadaPaso)
{
    CVedDoc doc;
    dobles::prepararImagen(doc, figura);
    for (const int algoritmo : {2, 3}) {
        SCOPED_TRACE("algoritmo " + std::to_string(algoritmo));
        const pasos::Ejecucion ejecucion{algoritmo, false, pantallas::grande, "figura"};
        std::vector<QImage> vistas;
        pasos::recorrer(doc, ejecucion, [&](int, const std::string&, LienzoExportacion& l) {
            vistas.push_back(l.imagen().copy());
            return true;
        });
        const std::string carpeta = ruta("serie-" + std::to_string(algoritmo));
        const pasos::Resultado r = pasos::exportar(doc, ejecucion, carpeta);
        ASSERT_TRUE(r.bien) << r.error;
        ASSERT_EQ(static_cast<std::size_t>(r.pasos), vistas.size());
        for (int k = 0; k < r.pasos; ++k) {
            const QString archivo = QString::fromStdString(carpeta + '/' + pasos::nombreImagen(k + 1, r.pasos));
            EXPECT_TRUE(QImage(archivo).convertToFormat(QImage::Format_RGB32) == vistas[std::size_t(k)]) << k + 1;
        }
    }
}

} // namespace

namespace {

// The text of a PDF as poppler reads it, or empty when it is not installed.
std::string textoPDF(const std::string& ruta)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess p;
    p.start(pdftotext, {QString::fromStdString(ruta), QStringLiteral("-")});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

// A printed handout: several steps per page, only the key ones, the pseudo-code beside each.
TEST_F(ExportarPasos, CuadernilloPorPaginaSoloClaveYConAlgoritmo)
{
    for (int algoritmo = 1; algoritmo <= 4; ++algoritmo) {
        SCOPED_TRACE("algoritmo " + std::to_string(algoritmo));
        std::string todas = lineasPasos(algoritmo, true);
        todas.erase(todas.rfind("Paso ", todas.size() - 2)); // the press that ends the run is no page
        std::istringstream lista(todas);
        std::vector<std::string> lineas;
        for (std::string l; std::getline(lista, l);)
            lineas.push_back(l + '\n');
        const int m = static_cast<int>(lineas.size());
        // Key steps as a reader finds them in the sentences: a new label, a recorded pair, the final hold.
        std::string clave;
        for (int i = 0; i < m; ++i)
            if (i == m - 1 || lineas[i].find("etiqueta nueva") != std::string::npos
                || lineas[i].find("Equivalencia anotada") != std::string::npos)
                clave += lineas[i];
        const int k = static_cast<int>(std::count(clave.begin(), clave.end(), '\n'));
        ASSERT_LT(k, m);

        std::string errores;
        for (const int n : {2, 4, 6}) {
            consola::Orden o = orden(ruta("varios.pdf"), algoritmo);
            o.porPagina = n;
            ASSERT_EQ(exportar(o, errores), consola::salidaBien) << errores;
            EXPECT_EQ(paginasPDF(QString::fromStdString(o.salida)), (m + n - 1) / n) << n << " por página";
        }

        consola::Orden o = orden(ruta("clave.pdf"), algoritmo);
        o.soloClave = true;
        ASSERT_EQ(exportar(o, errores), consola::salidaBien) << errores;
        EXPECT_EQ(paginasPDF(QString::fromStdString(o.salida)), k);
        // The folder keeps the numbers of the run: paso-007.png is still step 7.
        o.salida = ruta("clave-" + std::to_string(algoritmo));
        ASSERT_EQ(exportar(o, errores), consola::salidaBien) << errores;
        EXPECT_EQ(leerTodo(o.salida + "/pasos.txt"), clave);
        ASSERT_EQ(imagenesDePaso(o.salida).size(), k);
        const std::string primera = clave.substr(5, clave.find(':') - 5);
        EXPECT_EQ(imagenesDePaso(o.salida).front().toStdString(), pasos::nombreImagen(std::stoi(primera), m));

        o = orden(ruta("algoritmo.pdf"), algoritmo);
        o.conAlgoritmo = true;
        o.porPagina = 2;
        ASSERT_EQ(exportar(o, errores), consola::salidaBien) << errores;
        EXPECT_EQ(paginasPDF(QString::fromStdString(o.salida)), (m + 1) / 2);
        const std::string texto = textoPDF(o.salida);
        if (!texto.empty()) {
            const std::string titulo = leccion::pseudocodigo(algoritmo).front().titulo;
            EXPECT_NE(texto.find(titulo), std::string::npos) << titulo;
            EXPECT_NE(texto.find("Algoritmo: [línea"), std::string::npos);
        }
    }
}

// With the numbers, a PDF's pictures carry the row and column numbers, as
// the window shows them, drawn as text.
TEST_F(ExportarPasos, UnPdfConLosNumerosDeFilasYColumnas)
{
    std::string errores;
    consola::Orden o = orden(ruta("con.pdf"), 1);
    o.numeros = true;
    ASSERT_EQ(exportar(o, errores), consola::salidaBien) << errores;
    consola::Orden sin = orden(ruta("sin.pdf"), 1);
    ASSERT_EQ(exportar(sin, errores), consola::salidaBien) << errores;
    EXPECT_EQ(paginasPDF(QString::fromStdString(o.salida)), paginasPDF(QString::fromStdString(sin.salida)));
    if (const std::string con = textoPDF(o.salida); !con.empty()) {
        EXPECT_NE(con.find("\n31\n"), std::string::npos) << "the last row's number";
        EXPECT_EQ(textoPDF(sin.salida).find("\n31\n"), std::string::npos);
    }
}

// The page's choices belong to a PDF: a folder refuses them, and writes nothing.
TEST_F(ExportarPasos, UnaCarpetaRechazaLasOpcionesDeLaPagina)
{
    const QStringList antes = contenido();
    consola::Orden porPagina = orden(ruta("carpeta"), 1);
    porPagina.porPagina = 4;
    consola::Orden conAlgoritmo = orden(ruta("carpeta"), 1);
    conAlgoritmo.conAlgoritmo = true;
    for (const auto& [o, mensaje] : {std::pair{porPagina, "«--por-pagina» solo sirve para un PDF"},
                                     std::pair{conAlgoritmo, "«--con-algoritmo» solo sirve para un PDF"}}) {
        std::string errores;
        EXPECT_EQ(exportar(o, errores), consola::salidaLlamada);
        EXPECT_EQ(errores.rfind(std::string("ved: ") + mensaje, 0), 0u) << errores;
        EXPECT_EQ(contenido(), antes);
    }
}

} // namespace
