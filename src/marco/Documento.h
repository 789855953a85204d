#pragma once
// Document base of the framework layer: modified flag, attached views and the
// new / open / save notifications. Platform-free.

#include <string>
#include <utility>
#include <vector>

namespace marco {

class Vista;

// Spanish wording of a system error number, for messages about files
// ("el archivo no existe"), to follow "No se puede abrir «…»: ".
std::string textoErrorSistema(int numeroError);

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

protected:
    // The framework's own open step: the file must be readable (not a folder);
    // then the modified flag is cleared. On failure the reason is kept in ultimoError.
    bool pasoAbrirBase(const std::string& ruta);
    void ponerError(std::string texto) { ultimoError_ = std::move(texto); }

private:
    bool modificado_ = false;
    std::vector<Vista*> vistas_;
    std::string ruta_;
    std::string ultimoError_;
};

} // namespace marco
