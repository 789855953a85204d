// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --etiquetar`: exact output, the press count, and a file that cannot be read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "consola/Consola.h"
#include "dobles/Imagenes.h"
#include "vista/EventoPaso.h"

namespace {

namespace fs = std::filesystem;

class Etiquetar : public ::testing::Test {
protected:
    fs::path carpeta;

    void SetUp() override
    {
        carpeta = fs::temp_directory_path()
                  / ("ved-etiquetar-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                     + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(carpeta);
    }
    void TearDown() override { fs::remove_all(carpeta); }

    std::string guardar(const std::vector<std::string>& filas, const std::string& nombre = "imagen.ved")
    {
        const fs::path ruta = carpeta / nombre;
        std::ofstream f(ruta, std::ios::binary);
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c)
                f.put(r < static_cast<int>(filas.size()) && c < static_cast<int>(filas[r].size()) && filas[r][c] == '#'
                          ? 1
                          : 0);
        return ruta.string();
    }

    struct Resultado {
        int estado;
        std::string salida, errores;
    };
    Resultado correr(std::vector<std::string> argumentos)
    {
        const consola::Analisis a = consola::analizar(argumentos);
        EXPECT_TRUE(a.valida) << a.error;
        std::ostringstream salida, errores;
        const int estado = consola::etiquetar(a.orden, salida, errores);
        return {estado, salida.str(), errores.str()};
    }
};

std::string filaEtiquetas(const std::vector<int>& primeras)
{
    std::string s;
    for (int c = 0; c < 32; ++c) {
        if (c > 0)
            s += ' ';
        s += std::to_string(c < static_cast<int>(primeras.size()) ? primeras[c] : 0);
    }
    return s + '\n';
}

std::vector<std::string> lineas(const std::string& texto)
{
    std::vector<std::string> res;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        res.push_back(l);
    return res;
}

TEST_F(Etiquetar, SalidaCompletaConPasosYEquivalencias)
{
    const std::string ruta = guardar({"#.#", "###"});
    const Resultado r = correr({"--etiquetar", "secuencias", "--pasos", "--equivalencias", ruta});
    std::string esperado = "Paso 1: Fila 0, columna 0: el tramo recibe la etiqueta nueva 1.\n"
                           "Paso 2: Fila 0, columna 2: el tramo recibe la etiqueta nueva 2.\n"
                           "Paso 3: Fila 1, columnas 0 a 2: el tramo toma la etiqueta 1 de la fila de arriba. "
                           "Equivalencia anotada: (1, 2).\n"
                           "Paso 4: Resolución de equivalencias: 1 componente; etiqueta final 1.\n"
                           "Paso 5: Fin del etiquetado: la imagen vuelve a mostrarse sin etiquetas.\n"
                           "Equivalencias: (1, 2)\n";
    esperado += filaEtiquetas({1, 0, 1});
    esperado += filaEtiquetas({1, 1, 1});
    for (int f = 2; f < 32; ++f)
        esperado += filaEtiquetas({});
    EXPECT_EQ(r.estado, consola::salidaBien);
    EXPECT_EQ(r.salida, esperado);
    EXPECT_EQ(r.errores, "");
}

// "--con-lineas" adds what the lesson tells after each step's own text, and
// nothing where it tells nothing; without it the hook is never asked.
TEST_F(Etiquetar, LineasDeCadaPasoTrasSuTexto)
{
    const std::string ruta = guardar({"#"});
    const consola::LineasDePaso anota = [](int modo, const EventoPaso& paso) {
        return paso.numero == 1 ? "[modo " + std::to_string(modo) + "]" : std::string();
    };
    for (const bool con : {true, false}) {
        std::vector<std::string> args = {"--etiquetar", "mats", "--pasos", ruta};
        if (con)
            args.insert(args.begin() + 3, "--con-lineas");
        const consola::Analisis a = consola::analizar(args);
        ASSERT_TRUE(a.valida) << a.error;
        std::ostringstream salida, errores;
        ASSERT_EQ(consola::etiquetar(a.orden, salida, errores, anota), consola::salidaBien);
        const std::vector<std::string> l = lineas(salida.str());
        ASSERT_GE(l.size(), 2U);
        EXPECT_EQ(l[0],
                  std::string("Paso 1: Bloque 0 (centro en fila 0, columna 0, radio 0): recibe la etiqueta nueva 1.")
                      + (con ? " [modo 3]" : ""));
        EXPECT_EQ(l[1], "Paso 2: Bloque 0 relleno con la etiqueta 1.");
    }
}

TEST_F(Etiquetar, SoloEtiquetasYTablaVaciaDeMATs)
{
    const std::string ruta = guardar({"#.", ".#"});
    Resultado r = correr({"--etiquetar", "mats", "--adyacencia", "8", "--equivalencias", ruta});
    std::vector<std::string> l = lineas(r.salida);
    ASSERT_EQ(l.size(), 33u);
    EXPECT_EQ(l[0], "Equivalencias:");
    EXPECT_EQ(l[1] + '\n', filaEtiquetas({1, 0}));
    EXPECT_EQ(l[2] + '\n', filaEtiquetas({0, 1}));

    r = correr({"--etiquetar", "mats", ruta}); // 4-adjacency: two components
    l = lineas(r.salida);
    ASSERT_EQ(l.size(), 32u);
    EXPECT_EQ(l[1] + '\n', filaEtiquetas({0, 2}));
}

// Labels of one, two and three digits, each followed by its separator: 128
// single cells on every other row and column, labelled 1 to 128 in scan order.
TEST_F(Etiquetar, EtiquetasDeUnaDosYTresCifras)
{
    std::vector<std::string> filas(16);
    for (int f = 0; f < 16; f += 2)
        for (int c = 0; c < 32; ++c)
            filas[f] += c % 2 == 0 ? '#' : '.';
    const std::string ruta = guardar(filas);
    for (const char* algoritmo : {"secuencias", "mats"}) {
        SCOPED_TRACE(algoritmo);
        const Resultado r = correr({"--etiquetar", algoritmo, ruta});
        std::string esperado;
        for (int f = 0; f < 32; ++f) {
            std::vector<int> etiquetas(32, 0);
            if (f % 2 == 0 && f < 16)
                for (int c = 0; c < 32; c += 2)
                    etiquetas[c] = f / 2 * 16 + c / 2 + 1;
            esperado += filaEtiquetas(etiquetas);
        }
        EXPECT_EQ(r.estado, consola::salidaBien);
        EXPECT_EQ(r.salida, esperado);
    }
}

// One "Paso" line per press a person needs: the starting press, one per wait
// that really waits, the last one ending the final hold.
TEST_F(Etiquetar, UnaLineaPorPulsacion)
{
    struct Caso {
        const char* algoritmo;
        std::vector<std::string> imagen;
        int pasos;
    };
    // clang-format off
    const Caso casos[] = {
        {"secuencias", {}, 2},                   // start (shows the empty result), end of the hold
        {"secuencias", {"#.#", "", "#"}, 3 + 2}, // one per run, the final labels, the end
        {"mats", {}, 2},
        {"mats", {"#.#"}, 2 * 2 + 2}, // two single-cell blocks, two waits each
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.algoritmo);
        const Resultado r = correr({"--etiquetar", c.algoritmo, "--pasos", guardar(c.imagen)});
        const std::vector<std::string> l = lineas(r.salida);
        ASSERT_EQ(static_cast<int>(l.size()), c.pasos + 32);
        for (int n = 0; n < c.pasos; ++n)
            EXPECT_EQ(l[n].rfind("Paso " + std::to_string(n + 1) + ": ", 0), 0u) << l[n];
        EXPECT_EQ(l[c.pasos - 1], "Paso " + std::to_string(c.pasos)
                                      + ": Fin del etiquetado: la imagen vuelve a mostrarse sin etiquetas.");
    }
}

// The four labelings end with one wording: the final labels as they are, not
// renumbered, and how many components they make.
TEST_F(Etiquetar, UnMismoResumenFinalParaLosCuatroAlgoritmos)
{
    const std::string ruta = guardar({"#.#.#"});
    const struct {
        const char* algoritmo;
        const char* resumen;
    } casos[] = {
        {"secuencias", "Resolución de equivalencias: 3 componentes; etiquetas finales 1, 2 y 3."},
        {"arboles", "Resolución de equivalencias: 3 componentes; etiquetas finales 2, 3 y 4."},
        {"mats", "Etiquetado terminado: 3 componentes; etiquetas finales 1, 2 y 3."},
        {"cuaternario", "Resolución de equivalencias: 3 componentes; etiquetas finales 2, 3 y 4."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.algoritmo);
        const std::vector<std::string> l = lineas(correr({"--etiquetar", c.algoritmo, "--pasos", ruta}).salida);
        ASSERT_GE(l.size(), 34u);
        const std::string& retenido = l[l.size() - 34]; // the final hold, before the end and the labels
        const std::size_t dosPuntos = retenido.find(": ");
        ASSERT_NE(dosPuntos, std::string::npos) << retenido;
        EXPECT_EQ(retenido.substr(dosPuntos + 2), c.resumen);
    }
}

TEST_F(Etiquetar, ArchivoQueNoSePuedeLeer)
{
    const Resultado r = correr({"--etiquetar", "secuencias", "--pasos", (carpeta / "no-existe.ved").string()});
    EXPECT_EQ(r.estado, consola::salidaArchivo);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores.rfind("ved: ", 0), 0u) << r.errores;
    EXPECT_NE(r.errores.find("no-existe.ved"), std::string::npos) << r.errores;
}

// A batch: each file under its name, in the order given, its usual output and
// an empty line; a file that cannot be used is told by name on the error
// output, the others are still labelled, and the status says it.
TEST_F(Etiquetar, VariosArchivosEnOrdenYUnoMalo)
{
    const std::string uno = guardar({"#.#", "###"}, "uno.ved");
    const std::string dos = guardar({"#.", ".#"}, "dos.ved");
    const std::string malo = (carpeta / "falta.ved").string();
    for (const char* algoritmo : {"secuencias", "arboles", "mats", "cuaternario"}) {
        SCOPED_TRACE(algoritmo);
        const std::vector<std::string> opciones = {"--etiquetar", algoritmo,         "--adyacencia",
                                                   "8",           "--equivalencias", "--pasos"};
        auto con = [&](std::vector<std::string> archivos) {
            std::vector<std::string> a = opciones;
            a.insert(a.end(), archivos.begin(), archivos.end());
            return correr(a);
        };
        const Resultado solo1 = con({uno}), solo2 = con({dos});
        const Resultado lote = con({dos, malo, uno, dos});
        EXPECT_EQ(lote.estado, consola::salidaArchivo);
        EXPECT_EQ(lote.salida, "archivo: " + dos + "\n" + solo2.salida + "\n" + "archivo: " + uno + "\n" + solo1.salida
                                   + "\n" + "archivo: " + dos + "\n" + solo2.salida + "\n");
        EXPECT_EQ(lote.errores.rfind("ved: ", 0), 0u) << lote.errores;
        EXPECT_NE(lote.errores.find("falta.ved"), std::string::npos) << lote.errores;
        EXPECT_EQ(lineas(lote.errores).size(), 1u) << lote.errores;

        const Resultado bien = con({uno, dos});
        EXPECT_EQ(bien.estado, consola::salidaBien);
        EXPECT_EQ(bien.salida,
                  "archivo: " + uno + "\n" + solo1.salida + "\n" + "archivo: " + dos + "\n" + solo2.salida + "\n");
        EXPECT_EQ(bien.errores, "");
    }
}

// Standard output and errors on one stream, as `2>&1` leaves them: each
// message comes between the outputs of the files around it, word for word as a
// run of that file alone says it, also after a long output; the status says a
// file was skipped.
TEST_F(Etiquetar, EnUnLoteCadaErrorVaEnSuSitio)
{
    const std::string uno = guardar({"#.#", "###"}, "uno.ved");
    const std::string falta = (carpeta / "falta.ved").string();
    const std::string malo = (carpeta / "malo.ved").string();
    {
        std::string bytes(1024, '\0');
        bytes[4] = 2;
        std::ofstream(malo, std::ios::binary) << bytes;
    }
    const std::vector<std::string> opciones = {"--etiquetar", "arboles", "--pasos", "--equivalencias"};
    auto con = [&](const std::vector<std::string>& archivos) {
        std::vector<std::string> a = opciones;
        a.insert(a.end(), archivos.begin(), archivos.end());
        return a;
    };
    const Resultado soloUno = correr(con({uno}));
    const Resultado soloFalta = correr(con({falta}));
    EXPECT_EQ(correr(con({malo})).errores,
              "ved: no se puede abrir «" + malo
                  + "»: no es una imagen de Ved (el byte 5 vale 2 y solo se admiten 0 y 1).\n");
    EXPECT_EQ(soloFalta.errores, "ved: no se puede abrir «" + falta + "»: el archivo no existe.\n");

    // Enough good files first that their output outgrows what is written at once.
    std::vector<std::string> archivos;
    std::string esperado;
    auto bueno = [&] {
        archivos.push_back(uno);
        esperado += "archivo: " + uno + "\n" + soloUno.salida + "\n";
    };
    for (int i = 0; i < 60; ++i)
        bueno();
    archivos.push_back(falta);
    esperado += soloFalta.errores;
    bueno();
    // A file of the kernel's after files from a disk is still refused.
    archivos.push_back("/proc/self/status");
    esperado += "ved: no se puede abrir «/proc/self/status»: no es un archivo normal, sino una interfaz del núcleo "
                "del sistema.\n";
    bueno();
    archivos.push_back(malo);
    esperado += "ved: no se puede abrir «" + malo
                + "»: no es una imagen de Ved (el byte 5 vale 2 y solo se admiten 0 y 1).\n";
    ASSERT_GT(esperado.find(soloFalta.errores), 64u * 1024u);

    const consola::Analisis a = consola::analizar(con(archivos));
    ASSERT_TRUE(a.valida) << a.error;
    std::stringbuf comun;
    std::ostream salida(&comun), errores(&comun);
    EXPECT_EQ(consola::etiquetar(a.orden, salida, errores), consola::salidaArchivo);
    EXPECT_EQ(comun.str(), esperado);
}

} // namespace
