// SPDX-License-Identifier: GPL-3.0-or-later
#include "consola/Consola.h"

#include <optional>
#include <ostream>

#include "documento/FuentesImagen.h"
#include "documento/VedDoc.h"
#include "recursos.h"

namespace consola {

namespace {

const char* const pista = " Pruebe «ved --help».";

Analisis fallo(const std::string& texto) { return {false, {}, "ved: " + texto + "." + pista}; }

std::optional<int> algoritmoDe(const std::string& nombre)
{
    if (nombre == "secuencias")
        return 1;
    if (nombre == "arboles")
        return 2;
    if (nombre == "mats")
        return 3;
    if (nombre == "cuaternario")
        return 4;
    return std::nullopt;
}

bool esOpcion(const std::string& a) { return a.size() > 1 && a[0] == '-'; }

} // namespace

Analisis analizar(const std::vector<std::string>& argumentos)
{
    Orden orden;
    bool ayuda = false, version = false, representar = false, etiquetar = false, exportar = false;
    bool exportarPasos = false;
    bool listarAlgoritmo = false;
    bool conAdyacencia = false, conDisposicion = false;
    std::optional<std::string> archivo;
    std::vector<std::string> archivos; // labeling takes a batch of them; other modes one
    bool soloArchivos = false;         // after "--" nothing is an option
    // "--convertir" takes the two files that stand anywhere on the line.
    bool convertir = false, convertirVisto = false, listarEjemplos = false;
    std::optional<std::string> destino, ejemplo;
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
        auto valor = [&]() -> std::optional<std::string> {
            if (enLinea)
                return enLinea;
            if (i + 1 < argumentos.size() && !esOpcion(argumentos[i + 1]))
                return argumentos[++i];
            return std::nullopt;
        };
        auto sinValor = [&]() { return !enLinea; };

        if (a == "--help" || a == "-h") {
            if (!sinValor())
                return fallo("la opción «" + a + "» no lleva valor");
            ayuda = true;
        } else if (a == "--version") {
            if (!sinValor())
                return fallo("la opción «--version» no lleva valor");
            version = true;
        } else if (a == "--representaciones") {
            if (!sinValor())
                return fallo("la opción «--representaciones» no lleva valor");
            if (representar)
                return fallo("la opción «--representaciones» aparece dos veces");
            representar = true;
        } else if (a == "--etiquetar") {
            if (etiquetar)
                return fallo("la opción «--etiquetar» aparece dos veces");
            const auto v = valor();
            if (!v)
                return fallo("falta el algoritmo tras «--etiquetar»; use secuencias, arboles, mats o cuaternario");
            const auto alg = algoritmoDe(*v);
            if (!alg)
                return fallo("algoritmo desconocido «" + *v + "»; use secuencias, arboles, mats o cuaternario");
            orden.algoritmo = *alg;
            etiquetar = true;
        } else if (a == "--adyacencia") {
            if (conAdyacencia)
                return fallo("la opción «--adyacencia» aparece dos veces");
            const auto v = valor();
            if (!v)
                return fallo("falta el tipo de adyacencia tras «--adyacencia»; use 4 u 8");
            if (*v != "4" && *v != "8")
                return fallo("adyacencia desconocida «" + *v + "»; use 4 u 8");
            orden.adyacencia4 = *v == "4";
            conAdyacencia = true;
        } else if (a == "--equivalencias") {
            if (!sinValor())
                return fallo("la opción «--equivalencias» no lleva valor");
            if (orden.equivalencias)
                return fallo("la opción «--equivalencias» aparece dos veces");
            orden.equivalencias = true;
        } else if (a == "--pasos") {
            if (!sinValor())
                return fallo("la opción «--pasos» no lleva valor");
            if (orden.pasos)
                return fallo("la opción «--pasos» aparece dos veces");
            orden.pasos = true;
        } else if (a == "--con-lineas") {
            if (!sinValor())
                return fallo("la opción «--con-lineas» no lleva valor");
            if (orden.conLineas)
                return fallo("la opción «--con-lineas» aparece dos veces");
            orden.conLineas = true;
        } else if (a == "--algoritmo") {
            if (listarAlgoritmo)
                return fallo("la opción «--algoritmo» aparece dos veces");
            const auto v = valor();
            if (!v)
                return fallo("falta el algoritmo tras «--algoritmo»; use secuencias, arboles, mats o cuaternario");
            const auto alg = algoritmoDe(*v);
            if (!alg)
                return fallo("algoritmo desconocido «" + *v + "»; use secuencias, arboles, mats o cuaternario");
            orden.algoritmo = *alg;
            listarAlgoritmo = true;
        } else if (a == "--exportar") {
            if (exportar)
                return fallo("la opción «--exportar» aparece dos veces");
            const auto v = valor();
            if (!v || v->empty())
                return fallo("falta el archivo de salida tras «--exportar»");
            orden.salida = *v;
            exportar = true;
        } else if (a == "--exportar-pasos") {
            if (exportarPasos)
                return fallo("la opción «--exportar-pasos» aparece dos veces");
            const auto v = valor();
            if (!v || v->empty())
                return fallo("falta el PDF o la carpeta de salida tras «--exportar-pasos»");
            orden.salida = *v;
            exportarPasos = true;
        } else if (a == "--disposicion") {
            if (conDisposicion)
                return fallo("la opción «--disposicion» aparece dos veces");
            const auto v = valor();
            if (!v)
                return fallo("falta la disposición tras «--disposicion»; use grande o pequena");
            if (*v == "grande")
                orden.disposicionGrande = true;
            else if (*v == "pequena" || *v == "pequeña")
                orden.disposicionGrande = false;
            else
                return fallo("disposición desconocida «" + *v + "»; use grande o pequena");
            conDisposicion = true;
        } else if (a == "--estadisticas") {
            if (!sinValor())
                return fallo("la opción «--estadisticas» no lleva valor");
            if (orden.estadisticas)
                return fallo("la opción «--estadisticas» aparece dos veces");
            orden.estadisticas = true;
        } else if (a == "--convertir" || a == "--ejemplos") {
            if (!sinValor())
                return fallo("la opción «" + a + "» no lleva valor");
            bool& vista = a == "--convertir" ? convertirVisto : listarEjemplos;
            if (vista)
                return fallo("la opción «" + a + "» aparece dos veces");
            vista = true;
        } else if (a == "--ejemplo") {
            if (ejemplo)
                return fallo("la opción «--ejemplo» aparece dos veces");
            const auto v = valor();
            if (!v || v->empty())
                return fallo("falta el nombre del ejemplo tras «--ejemplo»; «ved --ejemplos» dice cuáles hay");
            ejemplo = std::string(imagenes::prefijoEjemplo) + *v;
        } else {
            return fallo("opción desconocida «" + argumentos[i] + "»");
        }
    }

    // Only labeling takes a batch of images.
    const bool soloEtiquetar = etiquetar && !exportar && !exportarPasos && !ayuda && !version && !representar
                               && !listarEjemplos;
    if (archivos.size() > 1 && !soloEtiquetar)
        return fallo("sobra el argumento «" + archivos[1] + "»; solo se admite un archivo de imagen");

    const int modos = ayuda + version + representar + exportar + exportarPasos
                      + (etiquetar && !exportar && !exportarPasos) + convertir + listarEjemplos + listarAlgoritmo;
    if (modos > 1) {
        if (ayuda)
            return fallo("«--help» no admite otros argumentos");
        if (version)
            return fallo("«--version» no admite otros argumentos");
        if (listarEjemplos)
            return fallo("«--ejemplos» no admite otros argumentos");
        if (listarAlgoritmo)
            return fallo("«--algoritmo» no admite otros argumentos");
        return fallo("elija un solo modo: «--representaciones», «--etiquetar», «--exportar», «--exportar-pasos» o "
                     "«--convertir»");
    }
    if (listarEjemplos) {
        if (archivo || ejemplo || conAdyacencia || conDisposicion || orden.equivalencias || orden.pasos
            || orden.estadisticas)
            return fallo("«--ejemplos» no admite otros argumentos");
        orden.modo = Modo::ejemplos;
        return {true, orden, {}};
    }
    if (listarAlgoritmo) {
        if (archivo || ejemplo || conAdyacencia || conDisposicion || orden.equivalencias || orden.pasos
            || orden.estadisticas || orden.conLineas)
            return fallo("«--algoritmo» no admite otros argumentos");
        orden.modo = Modo::algoritmo;
        return {true, orden, {}};
    }
    if (ejemplo) {
        // The example stands first, in place of the image file.
        if (archivo && !(convertir && !destino))
            return fallo("sobra el argumento «" + (destino ? *destino : *archivo)
                         + "»; «--ejemplo» ya indica la imagen");
        if (archivo)
            destino = archivo;
        archivo = ejemplo;
    }
    if (ayuda) {
        if (archivo || conAdyacencia || conDisposicion || orden.equivalencias || orden.pasos)
            return fallo("«--help» no admite otros argumentos");
        orden.modo = Modo::ayuda;
        return {true, orden, {}};
    }
    if (version) {
        if (archivo || conAdyacencia || conDisposicion || orden.equivalencias || orden.pasos)
            return fallo("«--version» no admite otros argumentos");
        orden.modo = Modo::version;
        return {true, orden, {}};
    }

    if (convertir)
        orden.modo = Modo::convertir;
    else if (exportarPasos)
        orden.modo = Modo::exportarPasos;
    else if (exportar)
        orden.modo = Modo::exportar;
    else if (etiquetar)
        orden.modo = Modo::etiquetar;
    else if (representar)
        orden.modo = Modo::representaciones;
    else
        orden.modo = Modo::ventana;

    // Options that belong to another mode.
    const bool modoEtiquetar = orden.modo == Modo::etiquetar;
    if (conAdyacencia && !etiquetar)
        return fallo("«--adyacencia» solo sirve junto con «--etiquetar»");
    if (orden.equivalencias && !modoEtiquetar)
        return fallo("«--equivalencias» solo sirve con «--etiquetar» (sin «--exportar» ni «--exportar-pasos»)");
    if (orden.pasos && !modoEtiquetar)
        return fallo("«--pasos» solo sirve con «--etiquetar» (sin «--exportar» ni «--exportar-pasos»)");
    if (orden.conLineas && !orden.pasos)
        return fallo("«--con-lineas» solo sirve junto con «--pasos»");
    if (conDisposicion && !exportar && !exportarPasos)
        return fallo("«--disposicion» solo sirve junto con «--exportar» o «--exportar-pasos»");
    if (orden.estadisticas && !modoEtiquetar)
        return fallo("«--estadisticas» solo sirve con «--etiquetar» (sin «--exportar» ni «--exportar-pasos»)");
    if (exportarPasos && !etiquetar)
        return fallo("«--exportar-pasos» necesita «--etiquetar ALGORITMO»: los pasos son los de un etiquetado");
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
    else if (orden.modo != Modo::ventana)
        return fallo("falta el archivo de imagen (.ved)");
    for (const std::string& a : archivos)
        if (a.empty())
            return fallo("el nombre del archivo de imagen está vacío");
    orden.archivos = archivos;
    return {true, orden, {}};
}

std::string textoAyuda()
{
    return "Uso:\n"
           "  ved [ARCHIVO.ved]\n"
           "  ved --ejemplo NOMBRE\n"
           "  ved --representaciones ARCHIVO.ved\n"
           "  ved --etiquetar ALGORITMO [--adyacencia 4|8] [--equivalencias] [--pasos]\n"
           "      [--con-lineas] [--estadisticas] ARCHIVO.ved...\n"
           "  ved --exportar SALIDA.png [--disposicion grande|pequena]\n"
           "      [--etiquetar ALGORITMO [--adyacencia 4|8]] ARCHIVO.ved\n"
           "  ved --exportar-pasos SALIDA --etiquetar ALGORITMO [--adyacencia 4|8]\n"
           "      [--disposicion grande|pequena] ARCHIVO.ved\n"
           "  ved --convertir ENTRADA SALIDA\n"
           "  ved --ejemplos\n"
           "  ved --algoritmo ALGORITMO\n"
           "  ved --help\n"
           "  ved --version\n"
           "\n"
           "Ved es una herramienta para aprender el etiquetado de componentes conexas\n"
           "en imágenes binarias de 32 × 32 celdas.\n"
           "\n"
           "Sin opciones abre la ventana con una imagen nueva, o con ARCHIVO.ved si se indica.\n"
           "En lugar de ARCHIVO.ved vale también una imagen PBM (.pbm), PNG (.png) o BMP\n"
           "(.bmp) de 32 × 32 píxeles, o uno de los ejemplos como «ejemplo:NOMBRE».\n"
           "\n"
           "Modos:\n"
           "  --representaciones     Escribe las cuatro representaciones de la imagen:\n"
           "                         la secuencia y el árbol binario de cada fila, el árbol\n"
           "                         cuaternario y los bloques MAT.\n"
           "  --etiquetar ALGORITMO  Etiqueta las componentes conexas con el algoritmo\n"
           "                         indicado, como si se pulsara «Paso siguiente» cada\n"
           "                         vez, y escribe las etiquetas finales: 32 líneas de\n"
           "                         32 etiquetas (0 para el fondo). Con varios archivos\n"
           "                         escribe, para cada uno y en su orden, la línea\n"
           "                         «archivo: NOMBRE», su salida y una línea vacía; si\n"
           "                         alguno no se puede usar, lo dice en la salida de\n"
           "                         errores, etiqueta los demás y termina con estado 1.\n"
           "  --exportar SALIDA.png  Guarda en SALIDA.png la imagen de la ventana, sin\n"
           "                         abrirla; con «--etiquetar», la del resultado final.\n"
           "  --exportar-pasos SALIDA\n"
           "                         Guarda cada pulsación de «Paso siguiente» del\n"
           "                         etiquetado: la imagen de la ventana en ese momento\n"
           "                         y, debajo, «Paso N de M» y lo que hace el paso.\n"
           "                         Si SALIDA termina en .pdf, un PDF con una página por\n"
           "                         pulsación; si no, una carpeta con paso-001.png, …\n"
           "                         y pasos.txt (las líneas de «--pasos»).\n"
           "                         Con «-» en lugar de SALIDA.png, el PNG va a la\n"
           "                         salida estándar.\n"
           "  --convertir ENTRADA SALIDA\n"
           "                         Convierte la imagen ENTRADA en SALIDA según la\n"
           "                         extensión de esta: .ved, .pbm, .png o .bmp (un píxel\n"
           "                         por celda, negro para el objeto).\n"
           "  --ejemplos             Enumera los ejemplos que trae Ved, con lo que enseña\n"
           "                         cada uno.\n"
           "  --algoritmo ALGORITMO  Escribe el pseudocódigo del algoritmo, con sus líneas\n"
           "                         numeradas y la resolución de equivalencias.\n"
           "  --ejemplo NOMBRE       Abre la ventana con el ejemplo NOMBRE.\n"
           "  -h, --help             Muestra esta ayuda.\n"
           "  --version              Muestra la versión del programa.\n"
           "\n"
           "Opciones:\n"
           "  ALGORITMO              secuencias, arboles, mats o cuaternario.\n"
           "  --adyacencia 4|8       Tipo de adyacencia del etiquetado (4 por omisión).\n"
           "  --equivalencias        Escribe también la tabla de equivalencias.\n"
           "  --pasos                Describe antes cada pulsación de «Paso siguiente».\n"
           "  --con-lineas           Con «--pasos», añade a cada paso las líneas del\n"
           "                         pseudocódigo que lleva a cabo: «[líneas 4, 7]».\n"
           "  --estadisticas         Escribe después, por cada componente, su área, sus\n"
           "                         filas y columnas extremas y su centro, y al final\n"
           "                         el número de componentes.\n"
           "  --disposicion grande|pequena\n"
           "                         Disposición de la ventana exportada: la de una\n"
           "                         pantalla de al menos 1024 × 768 (grande, por omisión)\n"
           "                         o la de una pantalla menor (pequena).\n"
           "\n"
           "Las opciones pueden ir en cualquier orden; «--» indica que lo que sigue es el\n"
           "archivo aunque empiece por «-».\n"
           "\n"
           "Estado de salida: 0 si todo va bien, 1 si el archivo no se puede usar y 2 si la\n"
           "llamada es incorrecta.\n";
}

std::string textoVersion() { return "ved " VED_VERSION "\n"; }

bool abrirImagen(CVedDoc& doc, const std::string& archivo, std::ostream& errores)
{
    std::string motivo;
    if (imagenes::abrir(doc, archivo, motivo))
        return true;
    if (motivo.empty())
        motivo = "no se puede abrir «" + archivo + "».";
    // The document's reasons start a sentence; after "ved: " they read on.
    if (motivo[0] >= 'A' && motivo[0] <= 'Z')
        motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
    errores << "ved: " << motivo << '\n';
    return false;
}

int escribirResultado(std::ostream& salida, std::string_view resultado, std::ostream& errores)
{
    salida.write(resultado.data(), static_cast<std::streamsize>(resultado.size()));
    salida.flush();
    if (!salida) {
        errores << "ved: no se ha podido escribir el resultado.\n";
        return salidaArchivo;
    }
    return salidaBien;
}

int comandoDeAlgoritmo(int algoritmo)
{
    switch (algoritmo) {
    case modoSecuencias: return ids::secuencias;
    case modoArbolesBinarios: return ids::arbolesBinarios;
    case modoMATs: return ids::mats;
    case modoCuaternario: return ids::arbolesCuaternarios;
    default: return 0;
    }
}

} // namespace consola
