#include <gtest/gtest.h>
#include "tads/vectdin.h"
TEST(VectDinHumo, NuevoVacio) { VectDin<int> v; EXPECT_EQ(v.numElementos(), 0); EXPECT_EQ(v.capacidad, 4); }
