#include "app/application.h"

#include "platform/toolkitfont.h"

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillet"));
    setApplicationVersion(QStringLiteral("1.0"));
    ToolkitFont::useDefaultFace();
}
