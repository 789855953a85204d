// SPDX-License-Identifier: GPL-3.0-or-later
#include "consola/Consola.h"

#include <ostream>

#include "documento/FuentesImagen.h"
#include "documento/VedDoc.h"
#include "recursos.h"

namespace consola {

std::string textoAyuda()
{
    return "Uso:\n"
           "  ved [ARCHIVO.ved]\n"
           "  ved --ejemplo NOMBRE\n"
           "  ved --representaciones ARCHIVO.ved\n"
           "  ved --etiquetar ALGORITMO [--adyacencia 4|8] [--equivalencias] [--pasos]\n"
           "      [--con-lineas] [--estadisticas] ARCHIVO.ved...\n"
           "  ved --exportar SALIDA.png [--disposicion grande|pequena] [--numeros]\n"
           "      [--etiquetar ALGORITMO [--adyacencia 4|8]] ARCHIVO.ved\n"
           "  ved --exportar-pasos SALIDA --etiquetar ALGORITMO [--adyacencia 4|8]\n"
           "      [--disposicion grande|pequena] [--numeros] [--por-pagina 1|2|4|6]\n"
           "      [--solo-clave] [--con-algoritmo] ARCHIVO.ved\n"
           "  ved --ejercicios SALIDA.pdf --etiquetar ALGORITMO [--adyacencia 4|8]\n"
           "      [--cantidad N] [--densidad P] [--semilla S] [ARCHIVO.ved...]\n"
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
           "                         Con «-» en lugar de SALIDA.png, el PNG va a la\n"
           "                         salida estándar.\n"
           "  --exportar-pasos SALIDA\n"
           "                         Guarda cada pulsación de «Paso siguiente» del\n"
           "                         etiquetado: la imagen de la ventana en ese momento\n"
           "                         y, debajo, «Paso N de M» y lo que hace el paso.\n"
           "                         Si SALIDA termina en .pdf, un PDF con una página por\n"
           "                         pulsación; si no, una carpeta con paso-001.png, …\n"
           "                         y pasos.txt (las líneas de «--pasos»).\n"
           "  --ejercicios SALIDA.pdf\n"
           "                         Prepara en SALIDA.pdf una hoja de ejercicios del\n"
           "                         etiquetado: una página por ejercicio, con la imagen,\n"
           "                         su representación, una cuadrícula vacía para las\n"
           "                         etiquetas y una tabla de equivalencias vacía; después,\n"
           "                         una página de solución por ejercicio, con las\n"
           "                         etiquetas de la primera pasada, la tabla, las\n"
           "                         etiquetas finales y el número de componentes. Con\n"
           "                         archivos, un ejercicio por archivo; sin ellos,\n"
           "                         imágenes aleatorias.\n"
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
           "  --numeros              Con «--exportar» o «--exportar-pasos», escribe los\n"
           "                         números de las filas y las columnas junto a la\n"
           "                         cuadrícula, como la ventana.\n"
           "  --por-pagina 1|2|4|6   Con «--exportar-pasos» hacia un PDF, cuántos pasos\n"
           "                         caben en cada página (1 por omisión).\n"
           "  --solo-clave           Con «--exportar-pasos», solo los pasos que dan una\n"
           "                         etiqueta nueva o anotan una equivalencia, y la\n"
           "                         espera final.\n"
           "  --con-algoritmo        Con «--exportar-pasos» hacia un PDF, pone junto a\n"
           "                         cada paso el pseudocódigo con las líneas que lleva\n"
           "                         a cabo resaltadas.\n"
           "  --disposicion grande|pequena\n"
           "                         Disposición de la ventana exportada: la de una\n"
           "                         pantalla de al menos 1024 × 768 (grande, por omisión)\n"
           "                         o la de una pantalla menor (pequena).\n"
           "  --cantidad N           Número de ejercicios con imágenes aleatorias, de 1 a\n"
           "                         999 (1 por omisión).\n"
           "  --densidad P           Porcentaje de celdas de objeto de cada imagen\n"
           "                         aleatoria, de 5 a 95 (40 por omisión).\n"
           "  --semilla S            Semilla de la primera imagen aleatoria, de 0 a\n"
           "                         999999999 (1 por omisión); cada ejercicio toma la\n"
           "                         siguiente, y la misma semilla da la misma hoja.\n"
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
