#pragma once
// A record that reads and writes its own fields through a packet, in its own layout; the packet adds no
// length or tag around it. Record collections make records with their constructor without arguments.
class DynamicPacket;

class IDynamicData {
public:
    virtual ~IDynamicData() = default;
    virtual void Deserialize(DynamicPacket& packet) = 0;
    virtual void Serialize(DynamicPacket& packet) const = 0;
};
