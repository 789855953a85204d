// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command ids of the menu, the toolbar and the shortcut table.

namespace ids {

// Framework commands.
inline constexpr int nuevo = 57600;
inline constexpr int abrir = 57601;
inline constexpr int guardar = 57603;
inline constexpr int guardarComo = 57604;
inline constexpr int configurarImpresion = 57606;
inline constexpr int imprimir = 57607;
inline constexpr int imprimirDirecto = 57608;
inline constexpr int vistaPrevia = 57609;
inline constexpr int reciente1 = 57616; // 57616..57619: the four recent files
inline constexpr int reciente4 = 57619;
inline constexpr int copiar = 57634;
inline constexpr int cortar = 57635;
inline constexpr int pegar = 57637;
inline constexpr int deshacer = 57643;
inline constexpr int acercaDe = 57664;
inline constexpr int salir = 57665;
inline constexpr int panelSiguiente = 57680;
inline constexpr int panelAnterior = 57681;
inline constexpr int barraEstado = 59393;

// Commands of the "Etiquetado" menu that follow a run as it is taught.
inline constexpr int pasoAnterior = 32900;
inline constexpr int reiniciar = 32901;
inline constexpr int irAlPaso = 32902;
inline constexpr int reproducir = 32903; // "Reproducir" / "Pausa"
inline constexpr int velocidadLenta = 32904;
inline constexpr int velocidadNormal = 32905;
inline constexpr int velocidadRapida = 32906;
inline constexpr int interrumpir = 32907;
inline constexpr int modoPregunta = 32908;
// Coarse steps through a long run, forward and back, and the step the slider under the picture asks for.
inline constexpr int etiquetaNuevaSiguiente = 32920;
inline constexpr int etiquetaNuevaAnterior = 32921;
inline constexpr int equivalenciaSiguiente = 32922;
inline constexpr int equivalenciaAnterior = 32923;
inline constexpr int filaSiguiente = 32924;
inline constexpr int filaAnterior = 32925;
inline constexpr int pasoDelDeslizador = 32926;

// Image commands, reachable only from the toolbar.
inline constexpr int arbolesBinarios = 32776;
inline constexpr int secuencias = 32779;
inline constexpr int espaciador = 32780; // no handler: the toolbar's blank buttons
inline constexpr int editar = 32782;
inline constexpr int adyacencia = 32784;
inline constexpr int pasoSiguiente = 32786;
inline constexpr int terminar = 32787;
inline constexpr int arbolesCuaternarios = 32789;
inline constexpr int etiquetar = 32790;
inline constexpr int mats = 32792;

// Image commands of the menu: editing, examples, export, the components panel.
inline constexpr int borrarImagen = 57633;
inline constexpr int rehacer = 57644;
inline constexpr int invertirImagen = 32940;
inline constexpr int imagenAleatoria = 32941;
inline constexpr int exportarImagen = 32942;
inline constexpr int verComponentes = 32943;
inline constexpr int ejemplo1 = 32950; // 32950..32981: the bundled examples, in menu order
inline constexpr int maximoEjemplos = 32;
inline constexpr int exportarEjecucion = 32944; // "Exportar ejecución…": a handout of every step

// Resources.
inline constexpr int plantillaDocumento = 128; // menu, shortcuts, main icon
inline constexpr int iconoDocumento = 129;
inline constexpr int barraHerramientas = 133;

} // namespace ids
