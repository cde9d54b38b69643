/*
 * Forwards a muxer's stream, header, packet and close calls to the Work it owns, and answers the
 * format file, output and statistic queries from that object's fields. The output path is copied
 * at construction, so the statistic can name it even after the Work has released its output on
 * closing.
 */
#include "WriterBase.h"

#include <CoreIface/Statistics.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Zantro::Proc {

// destination_ is declared before work_, so the path is read from work before the pointer is moved
// away; with the two members swapped this would read a null pointer.
WriterBase::WriterBase(std::string className, std::unique_ptr<Work> work)
    : className_(std::move(className)),
      destination_(work->output ? work->output->GetPath().utf8string() : std::string()), work_(std::move(work))
{}

WriterBase::~WriterBase()
{
    // An exception leaving a destructor ends the program.
    try {
        work_->Close();
    } catch (...) {
        LOG(ERROR) << "Closing the output of " << className_
                   << " failed: " << boost::current_exception_diagnostic_information();
    }
}

unsigned WriterBase::AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec)
{
    return work_->AddStream(codec);
}

void WriterBase::WriteHeader(int pass)
{
    work_->WriteHeader(pass);
}

void WriterBase::Write(unsigned stream, const boost::intrusive_ptr<IData>& data)
{
    work_->Write(stream, data);
}

void WriterBase::Close()
{
    work_->Close();
}

boost::intrusive_ptr<Core::IDataOutput> WriterBase::GetDataOutput() const
{
    return work_->output;
}

Core::Property WriterBase::GetStatistic() const
{
    Core::Property statistic = Core::MakeStatistics(className_ + "::GetStatistic", 0, work_->written);
    statistic.SetChild("Destination", destination_);
    Core::Property root;
    root.AddChild(std::move(statistic));
    return root;
}

boost::intrusive_ptr<const Conf::IFormatFile> WriterBase::GetFormatFile() const
{
    return work_->formatFile;
}

std::string WriterBase::GetOutputFormatName() const
{
    return work_->GetOutputFormatName();
}

} // namespace Zantro::Proc
