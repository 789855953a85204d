// SPDX-License-Identifier: GPL-3.0-or-later
// The batch labeling's yardstick: what `ved --etiquetar ALG FILES...` does per
// file, done by OpenCV. Each file's 1024 cells are read, labelled with
// connectedComponents and printed as 32 lines under the file's name.
//
//   ved_lote_opencv [--adyacencia 4|8] FILES...

#include <opencv2/imgproc.hpp>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    constexpr int tam = 32;
    int conexion = 4;
    int primero = 1;
    if (argc > 2 && std::strcmp(argv[1], "--adyacencia") == 0) {
        conexion = std::strcmp(argv[2], "8") == 0 ? 8 : 4;
        primero = 3;
    }
    std::string s;
    cv::Mat imagen(tam, tam, CV_8U);
    cv::Mat etiquetas;
    int estado = 0;
    for (int i = primero; i < argc; ++i) {
        std::FILE* f = std::fopen(argv[i], "rb");
        const bool leido = f && std::fread(imagen.data, 1, tam * tam, f) == tam * tam;
        if (f)
            std::fclose(f);
        if (!leido) {
            std::fprintf(stderr, "%s: no se puede leer\n", argv[i]);
            estado = 1;
            continue;
        }
        cv::connectedComponents(imagen, etiquetas, conexion, CV_32S);
        s = "archivo: ";
        s += argv[i];
        s += '\n';
        char fila[tam * 12];
        for (int r = 0; r < tam; ++r) {
            char* p = fila;
            const int* e = etiquetas.ptr<int>(r);
            for (int c = 0; c < tam; ++c) {
                if (c > 0)
                    *p++ = ' ';
                p = std::to_chars(p, fila + sizeof fila, e[c]).ptr;
            }
            *p++ = '\n';
            s.append(fila, p);
        }
        s += '\n';
        std::fwrite(s.data(), 1, s.size(), stdout);
    }
    return estado;
}
