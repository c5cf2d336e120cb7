// Names the audio ports in the LV2 bundle's description after the buses they
// belong to, in place: lv2-port-names <bundle>/dsp.ttl.
//
// The framework's LV2 description puts every audio port in a port group named
// after its bus, with the channel's designation, but names the ports
// themselves "Audio Out 1" to "Audio Out N", and that is the name most hosts
// show. Each port is named after its group and its channel instead: the left
// and right channels of "MAIN" become "MAIN L" and "MAIN R", and the one port
// of a mono group takes the group's name, "TM 01". A group of a left and a
// right port is marked a stereo group, a group of one port a mono group, so a
// host can offer them as a pair or a single channel.

#include "Lv2Description.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr const char* kDesignations = "http://lv2plug.in/ns/ext/port-groups#";

// The text between a prefix and the first closing mark after it, within
// [from, to) of the text; empty when the prefix is not there.
std::string fieldIn (const std::string& text, size_t from, size_t to, const std::string& prefix, char close, size_t* at = nullptr)
{
    const size_t start = text.find (prefix, from);
    if (start == std::string::npos || start >= to)
        return {};
    const size_t valueStart = start + prefix.size();
    const size_t end = text.find (close, valueStart);
    if (end == std::string::npos || end >= to)
        return {};
    if (at != nullptr)
        *at = valueStart;
    return text.substr (valueStart, end - valueStart);
}

struct Group
{
    std::string name;
    std::vector<std::string> channels;
};

// Each group statement's symbol and name.
std::map<std::string, Group> groupsOf (const std::string& text)
{
    std::map<std::string, Group> groups;
    lv2description::mapStatements (text, [&groups] (const std::string& statement) {
        if (statement.rfind ("plug:", 0) == 0
            && (statement.find ("a pg:OutputGroup ;") != std::string::npos || statement.find ("a pg:InputGroup ;") != std::string::npos))
        {
            const std::string symbol = statement.substr (5, statement.find ('\n') - 5);
            groups[symbol].name = fieldIn (statement, 0, statement.size(), "lv2:name \"", '"');
        }
        return statement;
    });
    return groups;
}

// A channel's part of a port name: "L" and "R" for the left and right of a
// pair, nothing for the centre of a mono group, the designation otherwise.
std::string channelSuffix (const std::string& designation)
{
    const std::string channel = designation.rfind (kDesignations, 0) == 0 ? designation.substr (std::string (kDesignations).size()) : designation;
    if (channel == "left")
        return " L";
    if (channel == "right")
        return " R";
    if (channel == "center" || channel.empty())
        return {};
    return " " + channel;
}

// Renames every audio port after its group and channel; records each group's channels.
std::string namedPorts (std::string text, std::map<std::string, Group>& groups)
{
    for (const std::string kind : { "a lv2:OutputPort , lv2:AudioPort ;", "a lv2:InputPort , lv2:AudioPort ;" })
        for (size_t port = text.find (kind); port != std::string::npos; port = text.find (kind, port + 1))
        {
            const size_t end = text.find ("\n\t]", port);
            if (end == std::string::npos)
                break;
            const auto group = groups.find (fieldIn (text, port, end, "pg:group plug:", ' '));
            if (group == groups.end())
                continue;
            const std::string designation = fieldIn (text, port, end, "lv2:designation <", '>');
            group->second.channels.push_back (designation);
            size_t nameAt = 0;
            const std::string oldName = fieldIn (text, port, end, "lv2:name \"", '"', &nameAt);
            if (nameAt != 0)
                text.replace (nameAt, oldName.size(), group->second.name + channelSuffix (designation));
        }
    return text;
}

std::string groupClass (const Group& group)
{
    const std::string left = std::string (kDesignations) + "left";
    const std::string right = std::string (kDesignations) + "right";
    if (group.channels.size() == 2 && group.channels[0] == left && group.channels[1] == right)
        return "pg:StereoGroup";
    if (group.channels.size() == 1)
        return "pg:MonoGroup";
    return {};
}

// Adds the stereo or mono class to each group statement that has one.
std::string classifiedGroups (const std::string& text, const std::map<std::string, Group>& groups)
{
    return lv2description::mapStatements (text, [&groups] (std::string statement) {
        if (statement.rfind ("plug:", 0) != 0)
            return statement;
        const auto group = groups.find (statement.substr (5, statement.find ('\n') - 5));
        if (group == groups.end())
            return statement;
        const std::string cls = groupClass (group->second);
        for (const std::string kind : { "a pg:OutputGroup", "a pg:InputGroup" })
            if (const size_t at = statement.find (kind + " ;"); ! cls.empty() && at != std::string::npos)
                statement.insert (at + kind.size(), " , " + cls);
        return statement;
    });
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: lv2-port-names <bundle>/dsp.ttl\n");
        return 2;
    }
    std::string text;
    if (! lv2description::read (argv[1], text))
        return 1;
    auto groups = groupsOf (text);
    text = namedPorts (text, groups);
    return lv2description::write (argv[1], classifiedGroups (text, groups)) ? 0 : 1;
}
