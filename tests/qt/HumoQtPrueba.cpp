#include <QImage>
#include <gtest/gtest.h>

TEST(QtHumo, ImagenBlanca)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::white));
}
