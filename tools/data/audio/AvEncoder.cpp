/*
 * Encodes mono float samples to an MP3 file and drawn RGB pictures to an MPEG-4 AVI file through
 * FFmpeg. Both functions drive an Output in the same order: Open, fill in the encoder context,
 * Start, then fill the frame and Encode repeatedly, and Finish. Timestamps count samples or
 * pictures in the encoder's time base and are converted to the stream's when packets are written.
 * A failing step puts its reason in error and returns false, and the Output's destructor releases
 * what had been set up.
 */
#include "AvEncoder.h"

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace audiodata {
namespace {

std::string AvMessage(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's free functions take the address of a pointer and set it to null, so this and the next
// two deleters pass the address of their own parameter.
struct CodecContextFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// An output file with one stream and its encoder; closes and frees everything on every path.
class Output {
public:
    // Runs before the members are destroyed, so the file is closed first and the packet, frame and
    // encoder go afterwards. Freeing the format context does not close its file, hence the
    // separate close, and it needs pb while the context still exists.
    ~Output() {
        if (format_) {
            if (opened_) avio_closep(&format_->pb);
            avformat_free_context(format_);
        }
    }

    // Sets up the file, its stream and an encoder context for codec, which the caller then fills in.
    bool Open(const std::string& path, const char* muxer, const AVCodec* codec, std::string& error) {
        path_ = path;
        // The muxer's name decides the container, whatever the path's extension. The file itself
        // is not opened until Start.
        if (avformat_alloc_output_context2(&format_, nullptr, muxer, path.c_str()) < 0 || !format_) {
            error = "cannot set up " + path;
            return false;
        }
        stream_ = avformat_new_stream(format_, codec);
        if (!stream_) {
            error = "cannot add a stream to " + path;
            return false;
        }
        encoder_ = codec;
        codec_.reset(avcodec_alloc_context3(codec));
        if (!codec_) {
            error = "out of memory";
            return false;
        }
        return true;
    }

    AVCodecContext* Codec() const { return codec_.get(); }
    AVFrame* Frame() const { return frame_.get(); }

    // Opens the encoder as filled in, writes the file header and makes the frame and packet to encode with.
    bool Start(const char* encoderName, std::string& error) {
        // The encoder reads its settings here, so the caller must have filled in the context by
        // now.
        int rc = avcodec_open2(codec_.get(), encoder_, nullptr);
        if (rc < 0) {
            error = std::string("cannot open the ") + encoderName + " encoder: " + AvMessage(rc);
            return false;
        }
        // Copied after opening, because the encoder may settle some parameters, such as its extra
        // data, while it opens.
        rc = avcodec_parameters_from_context(stream_->codecpar, codec_.get());
        // Only a wish: writing the header may choose another time base for the stream, which is
        // why Send rescales.
        stream_->time_base = codec_->time_base;
        if (rc >= 0) rc = avio_open(&format_->pb, path_.c_str(), AVIO_FLAG_WRITE);
        // Noted before the header is written, so that the destructor closes the file even if the
        // header fails.
        opened_ = rc >= 0;
        if (rc >= 0) rc = avformat_write_header(format_, nullptr);
        if (rc < 0) {
            error = "cannot start " + path_ + ": " + AvMessage(rc);
            return false;
        }
        frame_.reset(av_frame_alloc());
        packet_.reset(av_packet_alloc());
        if (!frame_ || !packet_) {
            error = "out of memory";
            return false;
        }
        return true;
    }

    // Sends the frame and writes every packet the encoder gives back.
    bool Encode(std::string& error) { return Send(frame_.get(), error); }

    // Flushes the encoder and writes the file's trailer.
    bool Finish(std::string& error) {
        // The encoder may still hold delayed packets, which must be written before the trailer
        // ends the file.
        if (!Send(nullptr, error)) return false;
        const int rc = av_write_trailer(format_);
        if (rc < 0) error = "cannot finish " + path_ + ": " + AvMessage(rc);
        return rc >= 0;
    }

private:
    // Passes one frame to the encoder and drains what comes out; a null frame tells it that no
    // more will follow. A failed send skips the loop and goes straight to the error.
    bool Send(AVFrame* frame, std::string& error) {
        int rc = avcodec_send_frame(codec_.get(), frame);
        while (rc >= 0) {
            rc = avcodec_receive_packet(codec_.get(), packet_.get());
            // EAGAIN means the encoder wants another frame first, EOF that it is fully flushed;
            // both are the normal end of draining.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) break;
            // Keeps the moment while changing the unit: 50 in units of 1/25 s becomes 2000 in
            // units of 1/1000 s.
            av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            // Takes over the packet's data and leaves it blank, so the same packet can be filled
            // again.
            rc = av_interleaved_write_frame(format_, packet_.get());
        }
        error = "cannot encode " + path_ + ": " + AvMessage(rc);
        return false;
    }

    std::string path_;
    AVFormatContext* format_ = nullptr;
    // Owned by format_ and freed with it.
    AVStream* stream_ = nullptr;
    // True once avio_open has succeeded, so there is a file to close.
    bool opened_ = false;
    const AVCodec* encoder_ = nullptr;
    std::unique_ptr<AVCodecContext, CodecContextFree> codec_;
    std::unique_ptr<AVFrame, FrameFree> frame_;
    std::unique_ptr<AVPacket, PacketFree> packet_;
};

}  // namespace

bool EncodeMp3(const std::string& path, const Samples& samples, int bitRate, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
    if (!codec) {
        error = "FFmpeg has no libmp3lame encoder";
        return false;
    }
    Output output;
    if (!output.Open(path, "mp3", codec, error)) return false;
    AVCodecContext* context = output.Codec();
    // Signed 16-bit samples, one plane per channel; with a single channel they all lie in data[0].
    context->sample_fmt = AV_SAMPLE_FMT_S16P;
    context->sample_rate = kSampleRate;
    context->bit_rate = bitRate;
    av_channel_layout_default(&context->ch_layout, 1);
    // One tick per sample, so a frame's pts is the index of its first sample.
    context->time_base = AVRational{1, kSampleRate};
    if (!output.Start("MP3", error)) return false;

    AVFrame* frame = output.Frame();
    // The opened encoder says how many samples it takes per frame; 1152 stands in when it gives
    // none.
    const int frameSize = context->frame_size > 0 ? context->frame_size : 1152;
    // Cuts the samples into frames, the last one possibly shorter: 3000 samples at 1152 a frame
    // give 1152, 1152 and 696, with pts 0, 1152 and 2304. With no samples the loop is skipped.
    for (size_t at = 0; at < samples.size(); at += size_t(frameSize)) {
        const int count = int(std::min(samples.size() - at, size_t(frameSize)));
        // Drops the previous buffer, which the encoder may still reference, and resets the fields,
        // so they are set again before a new buffer is allocated from them.
        av_frame_unref(frame);
        frame->format = context->sample_fmt;
        frame->sample_rate = kSampleRate;
        frame->nb_samples = count;
        av_channel_layout_copy(&frame->ch_layout, &context->ch_layout);
        if (const int rc = av_frame_get_buffer(frame, 0); rc < 0) {
            error = "out of memory: " + AvMessage(rc);
            return false;
        }
        auto* out = reinterpret_cast<int16_t*>(frame->data[0]);
        for (int i = 0; i < count; ++i) {
            // Clamping first keeps louder samples from wrapping round in 16 bits: 1.5 becomes
            // 32767, -1.0 becomes -32767 and 0.5 becomes 16384.
            out[i] = int16_t(std::lround(std::clamp(samples[at + size_t(i)], -1.0f, 1.0f) * 32767.0f));
        }
        frame->pts = int64_t(at);
        if (!output.Encode(error)) return false;
    }
    return output.Finish(error);
}

bool EncodeAvi(const std::string& path, int width, int height, int framesPerSecond, int frameCount,
               const FrameSource& drawFrame, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) {
        error = "FFmpeg has no MPEG-4 video encoder";
        return false;
    }
    Output output;
    if (!output.Open(path, "avi", codec, error)) return false;
    AVCodecContext* context = output.Codec();
    context->width = width;
    context->height = height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per picture, so pts is simply the picture's index.
    context->time_base = AVRational{1, framesPerSecond};
    context->framerate = AVRational{framesPerSecond, 1};
    // At most one second of pictures from one key frame to the next.
    context->gop_size = framesPerSecond;
    context->bit_rate = 900000;
    context->thread_count = 1;
    if (!output.Start("video", error)) return false;

    AVFrame* frame = output.Frame();
    frame->format = context->pix_fmt;
    frame->width = width;
    frame->height = height;
    // Allocates the planes from the format and size set just above; the same frame then serves the
    // whole video.
    int rc = av_frame_get_buffer(frame, 0);
    if (rc < 0) {
        error = "out of memory: " + AvMessage(rc);
        return false;
    }
    // One picture buffer is reused, so drawFrame finds the previous picture in it and must paint
    // over whatever should change. It must keep the size, as the loops below index by width and
    // height.
    RgbFrame rgb{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3, 0)};
    for (int index = 0; index < frameCount; ++index) {
        drawFrame(index, rgb);
        // The encoder may still hold a reference to the last picture; in that case this gives the
        // frame its own buffer before it is overwritten.
        if ((rc = av_frame_make_writable(frame)) < 0) {
            error = "cannot write a video frame: " + AvMessage(rc);
            return false;
        }
        // BT.601 limited range, chroma from the average of each 2 x 2 block.
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = &rgb.pixels[size_t(y) * size_t(width) * 3];
            // Rows are stepped by linesize, since FFmpeg may pad them beyond the width.
            uint8_t* luma = frame->data[0] + y * frame->linesize[0];
            for (int x = 0; x < width; ++x) {
                const int r = row[3 * x], g = row[3 * x + 1], b = row[3 * x + 2];
                // Adding 128 rounds the division by 256. Black gives 16 and white (56100 + 128) /
                // 256 + 16 = 235, the ends of the limited range.
                luma[x] = uint8_t((66 * r + 129 * g + 25 * b + 128) / 256 + 16);
            }
        }
        for (int y = 0; y < height / 2; ++y) {
            uint8_t* cb = frame->data[1] + y * frame->linesize[1];
            uint8_t* cr = frame->data[2] + y * frame->linesize[2];
            for (int x = 0; x < width / 2; ++x) {
                int r = 0, g = 0, b = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const uint8_t* p = &rgb.pixels[(size_t(2 * y + dy) * size_t(width) + size_t(2 * x + dx)) * 3];
                        r += p[0];
                        g += p[1];
                        b += p[2];
                    }
                }
                r /= 4;
                g /= 4;
                b /= 4;
                // The weights in each line add up to zero, so greys give 128 in both planes. Pure
                // red gives cb 91 and cr 240.
                cb[x] = uint8_t((-38 * r - 74 * g + 112 * b + 128) / 256 + 128);
                cr[x] = uint8_t((112 * r - 94 * g - 18 * b + 128) / 256 + 128);
            }
        }
        frame->pts = index;
        if (!output.Encode(error)) return false;
    }
    return output.Finish(error);
}

}  // namespace audiodata
