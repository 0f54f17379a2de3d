#include "scan/Text_Arena.h"

#include <cstring>

Text_Arena::Text_Arena(qsizetype capacity)
{
    if (capacity <= 0)
        return;
    auto [header, data] = QTypedArrayData<char16_t>::allocate(capacity);
    if (header)
        Block = QString::DataPointer(header, data, 0);
}

QString Text_Arena::Store(QStringView text)
{
    if (text.isEmpty())
        return QString();
    const qsizetype need = text.size() + 1;  // with its terminator
    if (!Block.d_ptr() || Block.constAllocatedCapacity() - Used < need)
        return text.toString();
    char16_t* start = Block.data() + Used;
    std::memcpy(start, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    start[text.size()] = u'\0';
    Used += need;
    Block.d_ptr()->ref();
    return QString(QString::DataPointer(Block.d_ptr(), start, text.size()));
}
