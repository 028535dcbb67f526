#include "common/screens/sound_module.h"

#include <QFileInfo>
#include <QLibrary>

SoundModule loadSoundModule(const QStringList& folders)
{
    const QString file = QString::fromLatin1(kSoundModuleFile);
    bool found = false;
    for (const QString& folder : folders) {
        const QString path = folder + u'/' + file;
        if (!QFileInfo(path).isFile()) continue;
        found = true;
        // Never unloaded: outputs made by the module live as long as the screens that play. (A
        // QLibrary that goes leaves its library loaded unless it was unloaded itself.)
        QLibrary module(path);
        if (module.load()) {
            if (auto create = reinterpret_cast<CreateSoundOutput>(module.resolve(kCreateSoundOutputSymbol)))
                return {create, {}};
            module.unload();
        }
    }
    const QString why = found ? QStringLiteral("lässt sich nicht laden") : QStringLiteral("fehlt");
    return {nullptr, QStringLiteral("Ton: Das Tonmodul %1 %2, das Programm bleibt stumm.").arg(file, why)};
}
