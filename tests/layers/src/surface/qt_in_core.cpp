#include <QImage>
#include <vector>
