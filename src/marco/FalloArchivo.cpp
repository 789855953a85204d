// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/FalloArchivo.h"

#include <linux/magic.h>
#include <sys/stat.h>

namespace marco {

namespace {

bool delNucleo(long sistemaDeArchivos)
{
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
