// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Document base of the framework layer: modified flag, attached views and the
// new / open / save notifications. Platform-free.

#include <string>
#include <utility>
#include <vector>

#include "marco/FalloArchivo.h"

namespace marco {

class Vista;

class Documento {
public:
    Documento() = default;
    Documento(const Documento&) = delete;
    Documento& operator=(const Documento&) = delete;
    virtual ~Documento();

    bool estaModificado() const { return modificado_; }
    void ponerModificado(bool modificado = true) { modificado_ = modificado; }

    void agregarVista(Vista* v);
    void quitarVista(Vista* v);
    const std::vector<Vista*>& vistas() const { return vistas_; }
    // Every view is repainted from the document at the next turn of the message loop.
    void redibujarVistas();

    // Path of the file the image came from or was last saved to; empty while untitled.
    const std::string& ruta() const { return ruta_; }
    void ponerRuta(const std::string& ruta) { ruta_ = ruta; }

    // Notifications; the result tells whether the document was replaced or written.
    // On success new clears the path and open and save set it; a failure leaves
    // the path, the modified flag and the contents as they were.
    virtual bool alNuevoDocumento();
    virtual bool alAbrirDocumento(const std::string& ruta);
    virtual bool alGuardarDocumento(const std::string& ruta);

    // Why the last open or save failed, in Spanish, for the message the user sees.
    const std::string& ultimoError() const { return ultimoError_; }

    // Why the framework's own open step last refused a file.
    const FalloArchivo& falloApertura() const { return falloApertura_; }

protected:
    // The framework's own open step. The file is opened once, here, and what is
    // checked is that very descriptor, so a name swapped meanwhile cannot slip
    // through: only a regular file is accepted, never a folder, pipe, socket or
    // device, which could keep the program waiting or give bytes without end.
    // Returns the descriptor, open for reading, for the caller to read and close;
    // -1 on failure, with the reason in falloApertura. The caller clears the
    // modified flag once it has taken the contents.
    int pasoAbrirBase(const std::string& ruta);
    void ponerError(std::string texto) { ultimoError_ = std::move(texto); }

private:
    bool modificado_ = false;
    std::vector<Vista*> vistas_;
    std::string ruta_;
    std::string ultimoError_;
    FalloArchivo falloApertura_;

    // The file system the last file was opened from: a batch opens thousands
    // of files from one, and the type of a mounted file system never changes.
    struct SistemaVisto {
        bool conocido = false;
        unsigned long long dispositivo = 0;
        long tipo = 0; // its `f_type`
    };
    SistemaVisto sistemaVisto_;
    // Makes sistemaVisto_ the file system of `fd`, on `dispositivo`; false,
    // with errno set, when it cannot be asked.
    bool tipoDeSistema(int fd, unsigned long long dispositivo);
};

} // namespace marco
