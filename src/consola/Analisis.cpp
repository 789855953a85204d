// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read against one table of options: each option says how it
// is written, what value it takes, which mode it chooses or where it may stand,
// and what is told when it is misused. The combinations are checked once the
// whole line is read, in one pass over the table.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "consola/Consola.h"
#include "documento/FuentesImagen.h"
#include "documento/VedDoc.h"

namespace consola {

namespace {

// A set of modes, one bit per mode.
using Modos = unsigned;
constexpr Modos en(Modo m) { return 1u << static_cast<unsigned>(m); }
constexpr Modos todos = ~0u;

enum class Argumento {
    ninguno, // a flag: "--pasos=si" is refused
    texto,   // any text but the empty one
    lista,   // one of the option's values
    numero,  // a whole number between the option's bounds
};

struct Valor {
    std::string_view texto;
    int significa;
};

struct Opcion {
    std::string_view nombre; // as written and as named in the errors
    std::string_view corto{};
    Argumento argumento = Argumento::ninguno;
    std::span<const Valor> valores{}; // Argumento::lista
    std::string_view falta{};         // the value is missing
    std::string_view desconocido{};   // a value not in the list, told where "«»" stands
    std::string_view guion{};         // "-" as the value, if it is refused
    long long minimo = 0, maximo = 0; // Argumento::numero
    std::string_view rango{};         // a number out of bounds
    std::optional<Modo> modo{};       // the mode it chooses
    bool sola = false;                // its mode takes no other argument
    bool repetible = false;           // given twice it is the same call
    bool muestraEtiquetado = false;   // with --etiquetar, its mode shows that labeling
    Modos sirveEn = todos;            // the modes it may stand in
    bool conEtiquetar = false;        // only together with --etiquetar
    std::string_view fuera{};         // it stands where it does not serve
};

constexpr Valor algoritmos[] = {{"secuencias", modoSecuencias},
                                {"arboles", modoArbolesBinarios},
                                {"mats", modoMATs},
                                {"cuaternario", modoCuaternario}};
constexpr Valor adyacencias[] = {{"4", 1}, {"8", 0}};
constexpr Valor porPagina[] = {{"1", 1}, {"2", 2}, {"4", 4}, {"6", 6}};
constexpr Valor disposiciones[] = {{"grande", 1}, {"pequena", 0}, {"pequeña", 0}};

// The order is the one in which a call's misplaced options are told.
constexpr Opcion opciones[] = {
    {.nombre = "--help", .corto = "-h", .modo = Modo::ayuda, .sola = true, .repetible = true},
    {.nombre = "--version", .modo = Modo::version, .sola = true, .repetible = true},
    {.nombre = "--ejemplos", .modo = Modo::ejemplos, .sola = true},
    {.nombre = "--algoritmo",
     .argumento = Argumento::lista,
     .valores = algoritmos,
     .falta = "falta el algoritmo tras «--algoritmo»; use secuencias, arboles, mats o cuaternario",
     .desconocido = "algoritmo desconocido «»; use secuencias, arboles, mats o cuaternario",
     .modo = Modo::algoritmo,
     .sola = true},
    {.nombre = "--convertir", .modo = Modo::convertir},
    {.nombre = "--representaciones", .modo = Modo::representaciones},
    {.nombre = "--etiquetar",
     .argumento = Argumento::lista,
     .valores = algoritmos,
     .falta = "falta el algoritmo tras «--etiquetar»; use secuencias, arboles, mats o cuaternario",
     .desconocido = "algoritmo desconocido «»; use secuencias, arboles, mats o cuaternario",
     .modo = Modo::etiquetar},
    {.nombre = "--exportar",
     .argumento = Argumento::texto,
     .falta = "falta el archivo de salida tras «--exportar»",
     .modo = Modo::exportar,
     .muestraEtiquetado = true},
    {.nombre = "--adyacencia",
     .argumento = Argumento::lista,
     .valores = adyacencias,
     .falta = "falta el tipo de adyacencia tras «--adyacencia»; use 4 u 8",
     .desconocido = "adyacencia desconocida «»; use 4 u 8",
     .conEtiquetar = true,
     .fuera = "«--adyacencia» solo sirve junto con «--etiquetar»"},
    {.nombre = "--equivalencias",
     .sirveEn = en(Modo::etiquetar),
     .fuera = "«--equivalencias» solo sirve con «--etiquetar» (sin «--exportar» ni «--exportar-pasos»)"},
    {.nombre = "--pasos",
     .sirveEn = en(Modo::etiquetar),
     .fuera = "«--pasos» solo sirve con «--etiquetar» (sin «--exportar» ni «--exportar-pasos»)"},
    {.nombre = "--con-lineas",
     .sirveEn = en(Modo::etiquetar),
     .fuera = "«--con-lineas» solo sirve junto con «--pasos»"},
    {.nombre = "--disposicion",
     .argumento = Argumento::lista,
     .valores = disposiciones,
     .falta = "falta la disposición tras «--disposicion»; use grande o pequena",
     .desconocido = "disposición desconocida «»; use grande o pequena",
     .sirveEn = en(Modo::exportar) | en(Modo::exportarPasos),
     .fuera = "«--disposicion» solo sirve junto con «--exportar» o «--exportar-pasos»"},
    {.nombre = "--numeros",
     .sirveEn = en(Modo::exportar) | en(Modo::exportarPasos),
     .fuera = "«--numeros» solo sirve junto con «--exportar» o «--exportar-pasos»"},
    {.nombre = "--estadisticas",
     .sirveEn = en(Modo::etiquetar),
     .fuera = "«--estadisticas» solo sirve con «--etiquetar» (sin «--exportar» ni «--exportar-pasos»)"},
    // A folder named "-" is never what was meant: the standard output takes one picture only.
    {.nombre = "--exportar-pasos",
     .argumento = Argumento::texto,
     .falta = "falta el PDF o la carpeta de salida tras «--exportar-pasos»",
     .guion = "«-» solo vale con --exportar",
     .modo = Modo::exportarPasos,
     .muestraEtiquetado = true,
     .conEtiquetar = true,
     .fuera = "«--exportar-pasos» necesita «--etiquetar ALGORITMO»: los pasos son los de un etiquetado"},
    // What a printed handout takes: how many steps on a page, which steps, and the procedure beside them.
    {.nombre = "--por-pagina",
     .argumento = Argumento::lista,
     .valores = porPagina,
     .falta = "falta el número de pasos por página tras «--por-pagina»; use 1, 2, 4 o 6",
     .desconocido = "número de pasos por página no válido «»; use 1, 2, 4 o 6",
     .sirveEn = en(Modo::exportarPasos),
     .fuera = "«--por-pagina» solo sirve junto con «--exportar-pasos»"},
    {.nombre = "--solo-clave",
     .sirveEn = en(Modo::exportarPasos),
     .fuera = "«--solo-clave» solo sirve junto con «--exportar-pasos»"},
    {.nombre = "--con-algoritmo",
     .sirveEn = en(Modo::exportarPasos),
     .fuera = "«--con-algoritmo» solo sirve junto con «--exportar-pasos»"},
    {.nombre = "--ejemplo",
     .argumento = Argumento::texto,
     .falta = "falta el nombre del ejemplo tras «--ejemplo»; «ved --ejemplos» dice cuáles hay"},
    // The exercise sheet: its random images are told by these three, files need none of them.
    {.nombre = "--ejercicios",
     .argumento = Argumento::texto,
     .falta = "falta el PDF de salida tras «--ejercicios»",
     .guion = "«-» solo vale con --exportar",
     .modo = Modo::ejercicios,
     .muestraEtiquetado = true,
     .conEtiquetar = true,
     .fuera = "«--ejercicios» necesita «--etiquetar ALGORITMO»: secuencias, arboles, mats o cuaternario"},
    {.nombre = "--cantidad",
     .argumento = Argumento::numero,
     .falta = "falta el valor tras «--cantidad»",
     .minimo = cantidadMinima,
     .maximo = cantidadMaxima,
     .rango = "la cantidad de ejercicios debe estar entre 1 y 999",
     .sirveEn = en(Modo::ejercicios),
     .fuera = "«--cantidad» solo sirve con «--ejercicios»"},
    {.nombre = "--densidad",
     .argumento = Argumento::numero,
     .falta = "falta el valor tras «--densidad»",
     .minimo = densidadMinima,
     .maximo = densidadMaxima,
     .rango = "la densidad debe estar entre 5 y 95 (por ciento)",
     .sirveEn = en(Modo::ejercicios),
     .fuera = "«--densidad» solo sirve con «--ejercicios»"},
    {.nombre = "--semilla",
     .argumento = Argumento::numero,
     .falta = "falta el valor tras «--semilla»",
     .minimo = 0,
     .maximo = semillaMaxima,
     .rango = "la semilla debe estar entre 0 y 999999999",
     .sirveEn = en(Modo::ejercicios),
     .fuera = "«--semilla» solo sirve con «--ejercicios»"},
};
constexpr std::size_t numOpciones = std::size(opciones);

// The place of an option in the table; a name that is not there does not compile.
consteval std::size_t indice(std::string_view nombre)
{
    for (std::size_t i = 0; i < numOpciones; ++i)
        if (opciones[i].nombre == nombre)
            return i;
    throw "no existe esa opción";
}

const char* const pista = " Pruebe «ved --help».";

Analisis fallo(std::string_view texto) { return {false, {}, "ved: " + std::string(texto) + "." + pista}; }

// `plantilla` with the value between its empty quotes.
std::string citando(std::string_view plantilla, const std::string& valor)
{
    std::string s(plantilla);
    s.insert(s.find("«»") + std::string_view("«").size(), valor);
    return s;
}

bool esOpcion(const std::string& a) { return a.size() > 1 && a[0] == '-'; }

// "-1" after a number's option is its value, told out of range, not an option.
bool esNegativo(const std::string& a)
{
    return a.size() > 1 && a[0] == '-' && a.find_first_not_of("0123456789", 1) == std::string::npos;
}

// A whole number, optionally negative; a huge one stays huge, so that it is told out of range.
std::optional<long long> entero(const std::string& s)
{
    const std::size_t desde = s.rfind('-', 0) == 0 ? 1 : 0;
    if (s.size() == desde || s.find_first_not_of("0123456789", desde) != std::string::npos)
        return std::nullopt;
    long long n = 0;
    for (std::size_t i = desde; i < s.size(); ++i)
        n = std::min(n * 10 + (s[i] - '0'), 1'000'000'000'000LL);
    return desde == 1 ? -n : n;
}

// What the line says of one option.
struct Dada {
    bool dada = false;
    std::string texto; // its value as given
    int significa = 0; // the meaning of a value from the list
};

} // namespace

Analisis analizar(const std::vector<std::string>& argumentos)
{
    std::array<Dada, numOpciones> dadas;
    auto dada = [&](std::size_t i) { return dadas[i].dada; };
    std::optional<std::string> archivo;
    std::vector<std::string> archivos; // labeling takes a batch of them; other modes one
    bool soloArchivos = false;         // after "--" nothing is an option
    // "--convertir" takes the two files that stand anywhere on the line.
    bool convertir = false;
    std::optional<std::string> destino;
    for (const std::string& a : argumentos) {
        if (a == "--")
            break;
        convertir = convertir || a == "--convertir";
    }

    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string a = argumentos[i];
        if (soloArchivos || !esOpcion(a)) {
            if (archivo && convertir && !destino) {
                destino = a;
                continue;
            }
            if (archivo && convertir)
                return fallo("sobra el argumento «" + a + "»; «--convertir» solo admite la entrada y la salida");
            if (!archivo)
                archivo = a;
            archivos.push_back(a);
            continue;
        }
        if (a == "--") {
            soloArchivos = true;
            continue;
        }

        // Options with a value take it as "--opcion valor" or "--opcion=valor".
        std::optional<std::string> enLinea;
        if (a.rfind("--", 0) == 0) {
            const auto igual = a.find('=');
            if (igual != std::string::npos) {
                enLinea = a.substr(igual + 1);
                a.resize(igual);
            }
        }
        std::size_t n = 0;
        while (n < numOpciones && opciones[n].nombre != a && opciones[n].corto != a)
            ++n;
        if (n == numOpciones)
            return fallo("opción desconocida «" + argumentos[i] + "»");
        const Opcion& o = opciones[n];
        Dada& d = dadas[n];

        if (o.argumento == Argumento::ninguno && enLinea)
            return fallo("la opción «" + a + "» no lleva valor");
        if (d.dada && !o.repetible)
            return fallo("la opción «" + a + "» aparece dos veces");
        d.dada = true;
        if (o.argumento == Argumento::ninguno)
            continue;

        if (!enLinea && i + 1 < argumentos.size()
            && (!esOpcion(argumentos[i + 1]) || (o.argumento == Argumento::numero && esNegativo(argumentos[i + 1]))))
            enLinea = argumentos[++i];
        if (!enLinea || (o.argumento == Argumento::texto && enLinea->empty()))
            return fallo(o.falta);
        d.texto = *enLinea;
        if (o.argumento == Argumento::lista) {
            std::size_t v = 0;
            while (v < o.valores.size() && o.valores[v].texto != d.texto)
                ++v;
            if (v == o.valores.size())
                return fallo(citando(o.desconocido, d.texto));
            d.significa = o.valores[v].significa;
        }
        if (o.argumento == Argumento::numero) {
            const std::optional<long long> v = entero(d.texto);
            if (!v)
                return fallo("«" + d.texto + "» no es un número entero para «" + a + "»");
            if (*v < o.minimo || *v > o.maximo)
                return fallo(o.rango);
            d.significa = static_cast<int>(*v);
        }
        if (!o.guion.empty() && d.texto == "-")
            return fallo(o.guion);
    }

    // The modes asked for. With an export the labeling is the one it shows, not a mode of its own.
    bool etiquetadoMostrado = false;
    for (std::size_t n = 0; n < numOpciones; ++n)
        etiquetadoMostrado = etiquetadoMostrado || (dada(n) && opciones[n].muestraEtiquetado);
    std::vector<std::size_t> modos;
    for (std::size_t n = 0; n < numOpciones; ++n)
        if (dada(n) && opciones[n].modo && !(n == indice("--etiquetar") && etiquetadoMostrado))
            modos.push_back(n);

    // Only labeling and the exercise sheet take a batch of images.
    const bool enLote = modos.size() == 1 && (modos[0] == indice("--etiquetar") || modos[0] == indice("--ejercicios"));
    if (archivos.size() > 1 && !enLote)
        return fallo("sobra el argumento «" + archivos[1] + "»; solo se admite un archivo de imagen");

    if (modos.size() > 1) {
        for (const std::size_t n : modos)
            if (opciones[n].sola)
                return fallo("«" + std::string(opciones[n].nombre) + "» no admite otros argumentos");
        return fallo("elija un solo modo: «--representaciones», «--etiquetar», «--exportar», «--exportar-pasos» o "
                     "«--convertir»");
    }
    Orden orden;
    orden.modo = modos.empty() ? Modo::ventana : *opciones[modos[0]].modo;
    if (!modos.empty() && opciones[modos[0]].sola) {
        bool otras = archivo.has_value();
        for (std::size_t n = 0; n < numOpciones; ++n)
            otras = otras || (dada(n) && n != modos[0]);
        if (otras)
            return fallo("«" + std::string(opciones[modos[0]].nombre) + "» no admite otros argumentos");
        orden.algoritmo = dadas[indice("--algoritmo")].significa;
        return {true, orden, {}};
    }

    if (dada(indice("--ejemplo"))) {
        // The example stands first, in place of the image file.
        if (archivo && !(convertir && !destino))
            return fallo("sobra el argumento «" + (destino ? *destino : *archivo)
                         + "»; «--ejemplo» ya indica la imagen");
        if (archivo)
            destino = archivo;
        archivo = std::string(imagenes::prefijoEjemplo) + dadas[indice("--ejemplo")].texto;
    }

    // Options that belong to another mode.
    for (std::size_t n = 0; n < numOpciones; ++n) {
        const Opcion& o = opciones[n];
        if (dada(n) && ((o.sirveEn & en(orden.modo)) == 0 || (o.conEtiquetar && !dada(indice("--etiquetar")))))
            return fallo(o.fuera);
    }
    if (dada(indice("--con-lineas")) && !dada(indice("--pasos")))
        return fallo(opciones[indice("--con-lineas")].fuera);
    if (convertir) {
        if (!archivo)
            return fallo("faltan la entrada y la salida tras «--convertir»");
        if (!destino)
            return fallo("falta el archivo de salida de «--convertir»");
        if (archivo->empty() || destino->empty())
            return fallo("el nombre de un archivo de «--convertir» está vacío");
        if (!imagenes::formatoPorExtension(*destino))
            return fallo("no se sabe convertir a «" + *destino + "»; la salida debe acabar en .ved, .pbm, .png o .bmp");
        orden.salida = *destino;
    }

    if (archivo)
        orden.archivo = *archivo;
    else if (orden.modo != Modo::ventana && orden.modo != Modo::ejercicios)
        return fallo("falta el archivo de imagen (.ved)");
    for (const std::string& a : archivos)
        if (a.empty())
            return fallo("el nombre del archivo de imagen está vacío");
    orden.archivos = archivos;
    if (orden.modo == Modo::ejercicios) {
        // An example is one exercise, as a file is.
        if (orden.archivos.empty() && archivo)
            orden.archivos = {*archivo};
        const bool aleatorias = dada(indice("--cantidad")) || dada(indice("--densidad")) || dada(indice("--semilla"));
        if (!orden.archivos.empty() && aleatorias)
            return fallo("con archivos, cada archivo es un ejercicio: «--cantidad», «--densidad» y «--semilla» "
                         "solo sirven para imágenes aleatorias");
        if (orden.archivos.size() > static_cast<std::size_t>(cantidadMaxima))
            return fallo("demasiados archivos: como mucho 999 ejercicios");
        if (dada(indice("--cantidad")))
            orden.cantidad = dadas[indice("--cantidad")].significa;
        if (dada(indice("--densidad")))
            orden.densidad = dadas[indice("--densidad")].significa;
        if (dada(indice("--semilla")))
            orden.semilla = dadas[indice("--semilla")].significa;
    }

    orden.algoritmo = dadas[indice("--etiquetar")].significa;
    if (dada(indice("--adyacencia")))
        orden.adyacencia4 = dadas[indice("--adyacencia")].significa == 1;
    if (dada(indice("--disposicion")))
        orden.disposicionGrande = dadas[indice("--disposicion")].significa == 1;
    orden.equivalencias = dada(indice("--equivalencias"));
    orden.pasos = dada(indice("--pasos"));
    orden.conLineas = dada(indice("--con-lineas"));
    orden.estadisticas = dada(indice("--estadisticas"));
    orden.numeros = dada(indice("--numeros"));
    if (dada(indice("--por-pagina")))
        orden.porPagina = dadas[indice("--por-pagina")].significa;
    orden.soloClave = dada(indice("--solo-clave"));
    orden.conAlgoritmo = dada(indice("--con-algoritmo"));
    if (dada(indice("--exportar")))
        orden.salida = dadas[indice("--exportar")].texto;
    if (dada(indice("--exportar-pasos")))
        orden.salida = dadas[indice("--exportar-pasos")].texto;
    if (dada(indice("--ejercicios")))
        orden.salida = dadas[indice("--ejercicios")].texto;
    return {true, orden, {}};
}

} // namespace consola
