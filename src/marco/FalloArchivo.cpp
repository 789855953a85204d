// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/FalloArchivo.h"

#include <sys/stat.h>
#if __has_include(<linux/magic.h>)
#include <linux/magic.h>
#define VED_SISTEMAS_NUCLEO 1
#endif

namespace marco {

namespace {

bool delNucleo(long sistemaDeArchivos)
{
#ifndef VED_SISTEMAS_NUCLEO
    // No kernel file systems where there is no Linux kernel (the browser's).
    static_cast<void>(sistemaDeArchivos);
    return false;
#else
    switch (static_cast<unsigned long>(sistemaDeArchivos)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BINFMTFS_MAGIC:
    case NSFS_MAGIC:
    case BPF_FS_MAGIC:
    case 0x62656570: // configfs
    case 0x65735543: // fusectl
        return true;
    default: return false;
    }
#endif
}

} // namespace

TipoArchivo tipoArchivo(unsigned modo, long sistemaDeArchivos)
{
    if (S_ISREG(modo))
        return delNucleo(sistemaDeArchivos) ? TipoArchivo::delNucleo : TipoArchivo::normal;
    if (S_ISDIR(modo))
        return TipoArchivo::carpeta;
    if (S_ISFIFO(modo))
        return TipoArchivo::tuberia;
    if (S_ISSOCK(modo))
        return TipoArchivo::socket;
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return TipoArchivo::dispositivo;
    return TipoArchivo::otro;
}

} // namespace marco
