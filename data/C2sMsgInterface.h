#pragma once
// A message from client to server that packs itself. Nothing implements or calls it yet.
class C2sMsgInterface {
public:
    virtual ~C2sMsgInterface() = default;
    virtual void Packet() = 0;
};
