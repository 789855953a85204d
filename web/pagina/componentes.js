// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the final hold's components, as the desktop's list shows them.

export const SIN_COMPONENTES = 'Las componentes se muestran al final de un etiquetado.';

// One row per component; a click on a row tells its label.
export function llenarLista(tabla, lista, alElegir) {
  tabla.tBodies[0].replaceChildren(...lista.map((k) => {
    const fila = document.createElement('tr');
    fila.dataset.etiqueta = String(k.etiqueta);
    for (const v of [k.etiqueta, k.area, k.filas, k.columnas, k.centro]) {
      const td = document.createElement('td');
      td.textContent = String(v);
      fila.append(td);
    }
    fila.addEventListener('click', () => alElegir(k.etiqueta));
    return fila;
  }));
}

export function vaciarLista(tabla) {
  tabla.tBodies[0].replaceChildren();
}

// The row of `etiqueta` marked as chosen; 0: none.
export function marcarFila(tabla, etiqueta) {
  for (const f of tabla.tBodies[0].rows) f.classList.toggle('elegida', Number(f.dataset.etiqueta) === etiqueta);
}

// With the components coloured on the picture, each row's label in its
// component's colour (the list is in increasing label, as the colours go).
export function colorearLista(tabla, colorDe) {
  [...tabla.tBodies[0].rows].forEach((f, i) => {
    const celda = f.cells[0];
    celda.style.background = colorDe ? '#' + colorDe(i).toString(16).padStart(6, '0') : '';
    celda.style.color = colorDe ? '#000000' : '';
  });
}
